#include "forms/ChangeColorU.h"

#include "forms/ZandorilU.h"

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
  const TColor colour = ColourForm->ColorDialog->color();
  switch (choice) {
  case 1:
    ConfuseForm->Target2Cube->setBrushColor(colour);
    ColourForm->Edit1->setColor(colour);
    break;
  case 2:
    ConfuseForm->TargetCube->setBrushColor(colour);
    ColourForm->Edit2->setColor(colour);
    break;
  case 3:
    ConfuseForm->Bullet->setBrushColor(colour);
    ColourForm->Edit3->setColor(colour);
    break;
  case 4:
    ConfuseForm->Bullet2->setBrushColor(colour);
    ColourForm->Edit4->setColor(colour);
    break;
  default:
    break;
  }
}
