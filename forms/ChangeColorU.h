// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui_ChangeColorU.h"
#include "vcl/TForm.h"

// Chooses the colours of the two squares and the two balls. The swatch
// boxes hold the colour settings: Edit1 the left square's, Edit2 the right's.
class TColourForm : public TForm, public Ui::TColourForm {
  Q_OBJECT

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
