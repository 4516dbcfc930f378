// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/Playfield.h"

#include <cstdint>

namespace game {

// The eight integers of a game, all zero before the first new game.
struct PlayState {
  std::int32_t TargetSpeed = 0;
  std::int32_t Target2Speed = 0;
  std::int32_t Hits = 0;
  std::int32_t Hits2 = 0;
  std::int32_t Level = 0;
  std::int32_t Missed = 0;
  std::int32_t Shots = 0;
  std::int32_t Seconds = 0;
};

// The rules of play over one playfield. Each routine changes the play state
// and the playfield and reports nothing back.
class Game {
public:
  explicit Game(Playfield &field) : F(field) {}

  void FormShow();
  void FireButtonClick();
  void Fire2ButtonClick();
  void Timer1Timer();
  void CheckLevel();
  void Timer2Timer();
  void Replay();

  // The motion runs while the game is neither paused, nor on the result
  // screen, nor behind a dialog; the clock stops for the pause alone.
  void PauseClick(bool paused);
  void DialogShown();
  void DialogClosed();

  const PlayState &State() const { return S; }

private:
  void MoveSquare(Shape square, std::int32_t &speed);
  void EndOfGame();
  void SwitchMotion();
  std::int32_t Total() const { return S.Hits + S.Hits2; }

  Playfield &F;
  PlayState S;
  bool Paused = false;
  bool Finished = false;
  int Dialogs = 0;
};

} // namespace game
