// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "game/Game.h"

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

// Counters are shown as plain decimal text with a minus sign when negative.
std::string Decimal(std::int32_t value) {
  return std::to_string(value);
}

// Integer division here truncates towards zero, as C++ does.
int MiddleLine(const Playfield &f) {
  return (f.ClientHeight() - 1) / 2;
}

} // namespace

void Game::FormShow() {
  F.SetTop(Shape::TargetCube, MiddleLine(F) - 30);
  F.SetLeft(Shape::TargetCube, F.ClientWidth() - 180);
  F.SetTop(Shape::Target2Cube, MiddleLine(F) - 30);
  F.SetLeft(Shape::Target2Cube, 130);
  S.TargetSpeed = 2;
  S.Target2Speed = 3;
  S.Hits = 0;
  S.Hits2 = 0;
  F.SetText(Box::HitBox, "0");
  F.SetText(Box::Hit2Box, "0");
  S.Level = 1;
  F.SetText(Box::LevelBox, "1");
  S.Missed = 0;
  S.Shots = 0;
  S.Seconds = 0;
}

void Game::FireButtonClick() {
  S.Shots = S.Shots + 1;
  F.SetEnabled(Switch::FireButton, false);
  F.SetVisible(Shape::Bullet, true);
  F.SetTop(Shape::Bullet, MiddleLine(F) - 15);
  F.SetLeft(Shape::Bullet, 0);
  F.SetFill(Shape::TargetCube, F.ColorSetting(Shape::TargetCube));
}

void Game::Fire2ButtonClick() {
  S.Shots = S.Shots + 1;
  F.SetEnabled(Switch::Fire2Button, false);
  F.SetVisible(Shape::Bullet2, true);
  F.SetTop(Shape::Bullet2, MiddleLine(F) - 15);
  F.SetLeft(Shape::Bullet2, F.ClientWidth() - 1);
  F.SetFill(Shape::Target2Cube, F.ColorSetting(Shape::Target2Cube));
}

// A square moves by its step while it is inside the field. Otherwise it
// bounces: the step turns towards the field (down at or above the top, up
// anywhere else) and is added at once, so a square never stays caught beyond
// an edge, whatever a level change or a smaller window did to it.
void Game::MoveSquare(Shape square, std::int32_t &speed) {
  const int top = F.Top(square);
  if (top > 0 && top + 60 < F.ClientHeight() - 1) {
    F.SetTop(square, top + speed);
  } else {
    speed = top <= 0 ? std::abs(speed) : -std::abs(speed);
    F.SetTop(square, top + speed);
    F.SetFill(square, F.ColorSetting(square));
  }
}

void Game::Timer1Timer() {
  // Left ball, towards the right square. Its far bound is taken from the
  // outer width, 125 pixels in.
  if (F.Left(Shape::Bullet) + 30 > F.Width() - 125) {
    F.SetVisible(Shape::Bullet, false);
    F.SetEnabled(Switch::FireButton, true);
  } else {
    F.SetLeft(Shape::Bullet, F.Left(Shape::Bullet) + 4);
  }

  MoveSquare(Shape::TargetCube, S.TargetSpeed);

  // Only the edge of the square facing the ball counts, touching included.
  if (F.Top(Shape::Bullet) + 30 >= F.Top(Shape::TargetCube) &&
      F.Top(Shape::TargetCube) + 60 >= F.Top(Shape::Bullet) &&
      F.Left(Shape::Bullet) + 30 >= F.Left(Shape::TargetCube) && F.Visible(Shape::Bullet)) {
    F.SetVisible(Shape::Bullet, false);
    F.SetFill(Shape::TargetCube, Black);
    F.SetEnabled(Switch::FireButton, true);
    S.Hits = S.Hits + 1;
    F.SetText(Box::HitBox, Decimal(S.Hits));
  }

  // Right ball, towards the left square; its bound is the left panel.
  if (F.Left(Shape::Bullet2) - 30 < 125) {
    F.SetVisible(Shape::Bullet2, false);
    F.SetEnabled(Switch::Fire2Button, true);
  } else {
    F.SetLeft(Shape::Bullet2, F.Left(Shape::Bullet2) - 4);
  }

  MoveSquare(Shape::Target2Cube, S.Target2Speed);

  if (F.Top(Shape::Bullet2) + 30 >= F.Top(Shape::Target2Cube) &&
      F.Top(Shape::Target2Cube) + 60 >= F.Top(Shape::Bullet2) &&
      F.Left(Shape::Bullet2) <= F.Left(Shape::Target2Cube) + 60 && F.Visible(Shape::Bullet2)) {
    F.SetVisible(Shape::Bullet2, false);
    F.SetFill(Shape::Target2Cube, Black);
    F.SetEnabled(Switch::Fire2Button, true);
    S.Hits2 = S.Hits2 + 1;
    F.SetText(Box::Hit2Box, Decimal(S.Hits2));
  }

  CheckLevel();
}

// Thresholds count as reached once passed, so a tick in which both balls hit
// cannot step over a level change or the end of the game.
void Game::CheckLevel() {
  if (Total() >= 10 && S.Level == 1) {
    S.Level = 2;
    F.SetText(Box::LevelBox, "2");
    S.TargetSpeed = S.TargetSpeed + 1;
    S.Target2Speed = S.Target2Speed + 1;
  }
  if (Total() >= 15 && S.Level == 2) {
    S.Level = 3;
    F.SetText(Box::LevelBox, "3");
    S.TargetSpeed = S.TargetSpeed + 2;
    S.Target2Speed = S.Target2Speed + 2;
  }
  if (S.TargetSpeed == 0) {
    S.TargetSpeed = 4;
  }
  if (S.Target2Speed == 0) {
    S.Target2Speed = 4;
  }
  if (Total() >= 20 && S.Level == 3) {
    EndOfGame();
  }
}

void Game::EndOfGame() {
  F.SetVisible(Display::TheEnd, true);
  Finished = true;
  SwitchMotion();
  F.SetColor(Surface::CommandPanel, White);
  F.SetEnabled(Switch::CommandPanel, false);
  F.SetColor(Surface::Command2Panel, White);
  F.SetEnabled(Switch::Command2Panel, false);
  F.SetColor(Surface::Window, Black);
  F.SetVisible(Display::LevelBox, false);
  F.SetVisible(Shape::TargetCube, false);
  F.SetVisible(Shape::Target2Cube, false);
  F.SetVisible(Display::MissedBox, true);
  // A hit by a ball fired before the last new game must not show as a
  // negative number of misses.
  S.Missed = std::max(0, S.Shots - Total());
  F.SetText(Box::MissedBox, Decimal(S.Missed));
  F.SetVisible(Display::TimeBox, true);
  F.SetText(Box::TimeBox, Decimal(S.Seconds));
}

void Game::Timer2Timer() {
  S.Seconds = S.Seconds + 1;
}

void Game::Replay() {
  F.SetColor(Surface::CommandPanel, Black);
  F.SetEnabled(Switch::CommandPanel, true);
  F.SetColor(Surface::Command2Panel, Black);
  F.SetEnabled(Switch::Command2Panel, true);
  F.SetColor(Surface::Window, White);
  F.SetVisible(Display::LevelBox, true);
  F.SetVisible(Shape::TargetCube, true);
  F.SetVisible(Shape::Target2Cube, true);
  // The designed colours, not the chosen ones: those return at each square's
  // next bounce or shot.
  F.SetFill(Shape::TargetCube, Aqua);
  F.SetFill(Shape::Target2Cube, Yellow);
  F.SetVisible(Display::MissedBox, false);
  F.SetVisible(Display::TimeBox, false);
  F.SetVisible(Display::TheEnd, false);
  // A paused new game waits for the next Pause to start motion and clock
  // together.
  Finished = false;
  SwitchMotion();
  FormShow();
}

void Game::PauseClick(bool paused) {
  Paused = paused;
  SwitchMotion();
  F.SetEnabled(Switch::Timer2, !Paused);
}

// A dialog holds the motion while it is shown, however it is closed.
void Game::DialogShown() {
  ++Dialogs;
  SwitchMotion();
}

void Game::DialogClosed() {
  --Dialogs;
  SwitchMotion();
}

void Game::SwitchMotion() {
  F.SetEnabled(Switch::Timer1, !Paused && !Finished && Dialogs == 0);
}

} // namespace game
