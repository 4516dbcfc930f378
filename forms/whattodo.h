#pragma once

#include "ui_whattodo.h"
#include "vcl/TForm.h"

// How to play, in English and Dutch.
class TWhatForm : public TForm, private Ui::TWhatForm {
  Q_OBJECT
  friend class TApplication;

public:
  using Ui::TWhatForm::Memo1;
};

extern TWhatForm *WhatForm;
