#pragma once

#include "ui_bestscore.h"
#include "vcl/TForm.h"

// A place for best scores; none are recorded yet.
class TBestForm : public TForm, private Ui::TBestForm {
  Q_OBJECT
  friend class TApplication;

public:
  using Ui::TBestForm::ClearButton;
  using Ui::TBestForm::Label1;
  using Ui::TBestForm::OKButton;

public slots:
  void OKButtonClick() { Close(); }
};

extern TBestForm *BestForm;
