// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/Game.h"
#include "tests/game/FakePlayfield.h"
#include "tests/support/Clock.h"

// Plays the rules as the window would run them: a motion tick every 15 ms
// while Timer1 is enabled, a clock event every full second, and a shot on
// each side whenever its button can be pressed.
struct Simulation {
  FakePlayfield Field;
  game::Game Rules{Field};
  Clock Time;
  long Ticks = 0;
  long ClockEvents = 0;

  Simulation() { Rules.FormShow(); }
  Simulation(const Simulation &) = delete;
  Simulation &operator=(const Simulation &) = delete;

  // A button on a disabled panel cannot be pressed.
  bool CanPress(game::Switch button, game::Switch panel) const {
    return Field.IsEnabled(button) && Field.IsEnabled(panel);
  }

  // The next 15 ms: shots, then the clock events that fall due, then the tick.
  void Step() {
    if (CanPress(game::Switch::FireButton, game::Switch::CommandPanel)) {
      Rules.FireButtonClick();
    }
    if (CanPress(game::Switch::Fire2Button, game::Switch::Command2Panel)) {
      Rules.Fire2ButtonClick();
    }
    Time.Step(
        [this] {
          Rules.Timer2Timer();
          ++ClockEvents;
        },
        [this] {
          if (Field.IsEnabled(game::Switch::Timer1)) {
            Rules.Timer1Timer();
            ++Ticks;
          }
        });
  }

  // Steps until the motion stops; false if it still runs after maxSteps.
  bool PlayUntilMotionStops(long maxSteps) {
    for (long i = 0; i < maxSteps; ++i) {
      Step();
      if (!Field.IsEnabled(game::Switch::Timer1)) {
        return true;
      }
    }
    return false;
  }
};
