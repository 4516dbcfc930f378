#pragma once

#include "ui_ChangeColorU.h"
#include "vcl/TForm.h"

// Chooses the colours of the two squares and the two balls. The swatch
// boxes hold the colour settings: Edit1 the left square's, Edit2 the right's.
class TColourForm : public TForm, private Ui::TColourForm {
  Q_OBJECT
  friend class TApplication;

public:
  using Ui::TColourForm::Button1;
  using Ui::TColourForm::ColorDialog;
  using Ui::TColourForm::Edit1;
  using Ui::TColourForm::Edit2;
  using Ui::TColourForm::Edit3;
  using Ui::TColourForm::Edit4;
  using Ui::TColourForm::Label1;
  using Ui::TColourForm::Label2;
  using Ui::TColourForm::LBButton;
  using Ui::TColourForm::LSButton;
  using Ui::TColourForm::RBButton;
  using Ui::TColourForm::RSButton;

public slots:
  void LSButtonClick();
  void RSButtonClick();
  void LBButtonClick();
  void RBButtonClick();
  void Button1Click() { Close(); }
};

// Opens the picker and applies the chosen colour to the shape and swatch of
// choice 1 (left square), 2 (right square), 3 (left ball) or 4 (right ball).
void ChooseColour(int choice);

extern TColourForm *ColourForm;
