// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "forms/ZandorilU.h"

#include "forms/ChangeColorU.h"
#include "forms/about.h"
#include "forms/bestscore.h"
#include "forms/endofgame.h"
#include "forms/whattodo.h"

// Joins the game rules to the widgets. Timer ticks and dialogs are passed on to Play, which
// answers through the Playfield overrides here; these turn its enums into calls on shapes, boxes,
// buttons, panels and timers. Play also reads positions and visibility back from the shapes, so
// moving or hiding one elsewhere changes the game.
TConfuseForm *ConfuseForm = nullptr;

// A tick's moves are painted as one frame at its end.
void TConfuseForm::Timer1Timer() {
  // The guard needs a name: an unnamed temporary would be destroyed before the tick runs and cover
  // none of its moves.
  TShape::Frame frame(centralWidget());
  Play.Timer1Timer();
}

void TConfuseForm::Changecolours1Click() {
  ShowStill(ColourForm);
}
void TConfuseForm::TheEndClick() {
  // Needs no ShowStill: EndOfGame, which makes TheEnd visible, has also stopped the motion.
  EndForm->ShowModal();
}
void TConfuseForm::BestScores1Click() {
  ShowStill(BestForm);
}
void TConfuseForm::WhattodoClick() {
  ShowStill(WhatForm);
}
void TConfuseForm::About1Click() {
  ShowStill(AboutForm);
}

// The two calls around ShowModal must stay paired, as Play counts open dialogs and keeps Timer1
// off while the count is not zero. Closing lifts only this hold, so a paused or finished game
// stays still. Timer2 is left as it was.
void TConfuseForm::ShowStill(TForm *dialog) {
  Play.DialogShown();
  dialog->ShowModal();
  Play.DialogClosed();
}

// The setters and getters use the result unchecked, so a new Shape needs its own case here.
TShape *TConfuseForm::ShapeOf(game::Shape shape) const {
  switch (shape) {
  case game::Shape::TargetCube:
    return TargetCube;
  case game::Shape::Target2Cube:
    return Target2Cube;
  case game::Shape::Bullet:
    return Bullet;
  case game::Shape::Bullet2:
    return Bullet2;
  }
  return nullptr;
}

void TConfuseForm::SetLeft(game::Shape shape, int left) {
  ShapeOf(shape)->setLeft(left);
}

void TConfuseForm::SetTop(game::Shape shape, int top) {
  ShapeOf(shape)->setTop(top);
}

void TConfuseForm::SetVisible(game::Shape shape, bool visible) {
  ShapeOf(shape)->setVisible(visible);
}

void TConfuseForm::SetFill(game::Shape shape, game::Color color) {
  ShapeOf(shape)->setBrushColor(TColor(color));
}

void TConfuseForm::SetVisible(game::Display display, bool visible) {
  switch (display) {
  case game::Display::LevelBox:
    return LevelBox->setVisible(visible);
  case game::Display::MissedBox:
    return MissedBox->setVisible(visible);
  case game::Display::TimeBox:
    return TimeBox->setVisible(visible);
  case game::Display::TheEnd:
    return TheEnd->setVisible(visible);
  }
}

void TConfuseForm::SetText(game::Box box, const std::string &text) {
  const QString value = QString::fromStdString(text);
  switch (box) {
  case game::Box::HitBox:
    return HitBox->setText(value);
  case game::Box::Hit2Box:
    return Hit2Box->setText(value);
  case game::Box::LevelBox:
    return LevelBox->setText(value);
  case game::Box::MissedBox:
    return MissedBox->setText(value);
  case game::Box::TimeBox:
    return TimeBox->setText(value);
  }
}

// Timers are switched like buttons, which lets the rules stop the motion (Timer1) and leave the
// seconds (Timer2) running.
void TConfuseForm::SetEnabled(game::Switch control, bool enabled) {
  switch (control) {
  case game::Switch::FireButton:
    return FireButton->setEnabled(enabled);
  case game::Switch::Fire2Button:
    return Fire2Button->setEnabled(enabled);
  case game::Switch::CommandPanel:
    return CommandPanel->setEnabled(enabled);
  case game::Switch::Command2Panel:
    return Command2Panel->setEnabled(enabled);
  case game::Switch::Timer1:
    return Timer1->setEnabled(enabled);
  case game::Switch::Timer2:
    return Timer2->setEnabled(enabled);
  }
}

void TConfuseForm::SetColor(game::Surface surface, game::Color color) {
  switch (surface) {
  case game::Surface::CommandPanel:
    return CommandPanel->setColor(TColor(color));
  case game::Surface::Command2Panel:
    return Command2Panel->setColor(TColor(color));
  case game::Surface::Window:
    return setColor(TColor(color));
  }
}

// Meant for the two squares only: anything but TargetCube gets the left square's colour. The
// swatch is read at each call, so a new choice also replaces the black of a hit at the next bounce
// or shot.
game::Color TConfuseForm::ColorSetting(game::Shape square) const {
  return square == game::Shape::TargetCube ? ColourForm->Edit2->color()
                                           : ColourForm->Edit1->color();
}
