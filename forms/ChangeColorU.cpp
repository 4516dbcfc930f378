// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "forms/ChangeColorU.h"

#include "forms/ZandorilU.h"

// Each button passes its number to ChooseColour, which opens the picker and puts the colour on a
// shape of the main window and on its swatch. The rules later read Edit1 and Edit2 back through
// ColorSetting, so a square painted without its swatch would lose the colour at its next bounce.
TColourForm *ColourForm = nullptr;

void TColourForm::LSButtonClick() {
  ChooseColour(1);
}
void TColourForm::RSButtonClick() {
  ChooseColour(2);
}
void TColourForm::LBButtonClick() {
  ChooseColour(3);
}
void TColourForm::RBButtonClick() {
  ChooseColour(4);
}

void ChooseColour(int choice) {
  // A cancelled picker changes nothing.
  if (!ColourForm->ColorDialog->Execute())
    return;
  const TColor color = ColourForm->ColorDialog->color();
  switch (choice) {
  // Target2Cube is the left square and TargetCube the right one, so Edit1 pairs with Target2Cube.
  case 1:
    ConfuseForm->Target2Cube->setBrushColor(color);
    ColourForm->Edit1->setColor(color);
    break;
  case 2:
    ConfuseForm->TargetCube->setBrushColor(color);
    ColourForm->Edit2->setColor(color);
    break;
  case 3:
    ConfuseForm->Bullet->setBrushColor(color);
    ColourForm->Edit3->setColor(color);
    break;
  case 4:
    ConfuseForm->Bullet2->setBrushColor(color);
    ColourForm->Edit4->setColor(color);
    break;
  default:
    break;
  }
}
