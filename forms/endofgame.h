#pragma once

#include "ui_endofgame.h"
#include "vcl/TForm.h"

// Opened from the result screen: play again, or end the program.
class TEndForm : public TForm, private Ui::TEndForm {
  Q_OBJECT
  friend class TApplication;

public:
  using Ui::TEndForm::Button1;
  using Ui::TEndForm::Button2;

public slots:
  void Button1Click();
  void Button2Click();
};

extern TEndForm *EndForm;
