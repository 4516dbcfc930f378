// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/Game.h"
#include "ui_ZandorilU.h"
#include "vcl/TForm.h"

// The main window: the playfield between the two panels, the level and
// result displays, the two timers and the menu.
class TConfuseForm : public TForm, public Ui::TConfuseForm, private game::Playfield {
  Q_OBJECT

public:
  const game::PlayState &State() const { return Play.State(); }

public slots:
  // Resets the squares' places and speeds and the counters, but not the pause or the end of a
  // game; Replay clears the end and then calls this.
  void FormShow() { Play.FormShow(); }
  void FireButtonClick() { Play.FireButtonClick(); }
  void Fire2ButtonClick() { Play.Fire2ButtonClick(); }
  void Timer1Timer();
  void Timer2Timer() { Play.Timer2Timer(); }
  void Replay() { Play.Replay(); }
  void Exit1Click() { Close(); }
  // The menu flips the check mark before this runs.
  void PauseClick() { Play.PauseClick(Pause->isChecked()); }
  void Changecolours1Click();
  void TheEndClick();
  void BestScores1Click();
  void WhattodoClick();
  void About1Click();

private:
  void ShowStill(TForm *dialog);

  // The rules use both widths: ClientWidth places the right square and Bullet2, while the outer
  // Width bounds the flight of Bullet.
  int ClientWidth() const override { return clientWidth(); }
  int ClientHeight() const override { return clientHeight(); }
  int Width() const override { return outerWidth(); }
  int Left(game::Shape shape) const override { return ShapeOf(shape)->x(); }
  int Top(game::Shape shape) const override { return ShapeOf(shape)->y(); }
  // isHidden tells the shape's own state; isVisible would also be false while the window itself is
  // hidden, and a ball in flight would then stop scoring hits.
  bool Visible(game::Shape shape) const override { return !ShapeOf(shape)->isHidden(); }
  void SetLeft(game::Shape shape, int left) override;
  void SetTop(game::Shape shape, int top) override;
  void SetVisible(game::Shape shape, bool visible) override;
  void SetFill(game::Shape shape, game::Color color) override;
  void SetVisible(game::Display display, bool visible) override;
  void SetText(game::Box box, const std::string &text) override;
  void SetEnabled(game::Switch control, bool enabled) override;
  void SetColor(game::Surface surface, game::Color color) override;
  game::Color ColorSetting(game::Shape square) const override;

  TShape *ShapeOf(game::Shape shape) const;

  // Play works on this window through the private Playfield base, a conversion open only to code
  // inside the class, so other code cannot call the setters past the rules.
  game::Game Play{*this};
};

extern TConfuseForm *ConfuseForm;
