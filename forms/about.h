#pragma once

#include "ui_about.h"
#include "vcl/TForm.h"

class TAboutForm : public TForm, private Ui::TAboutForm {
  Q_OBJECT
  friend class TApplication;

public:
  using Ui::TAboutForm::Button1;
  using Ui::TAboutForm::Label1;
  using Ui::TAboutForm::Label2;
  using Ui::TAboutForm::Label3;
  using Ui::TAboutForm::Label4;
  using Ui::TAboutForm::Label5;

public slots:
  void Button1Click() { Close(); }
};

extern TAboutForm *AboutForm;
