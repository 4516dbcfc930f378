// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/EnumName.h"

#include <ostream>
#include <vector>

// What the player does, and what the window reports to the rules of it.
NAMED_ENUM(Act, Pause, NewGame, Replay, OpenDialog, CloseDialog)

// One thing done, and the motion timer, the clock and the Pause mark after it.
struct Step {
  Act What;
  bool Motion; // Timer1
  bool Clock;  // Timer2
  bool Paused;
};

struct Course {
  const char *Name;
  std::vector<Step> Steps;
};
inline void PrintTo(const Course &c, std::ostream *os) {
  *os << c.Name;
}

inline constexpr bool On = true;
inline constexpr bool Off = false;

// The result screen of a game that ended with a ball in flight, walked by the
// rules' test through the rules and by the window's through its keys and
// buttons.
// clang-format off
inline const Course ResultScreenCourses[] = {
    {"PauseTwice", {{Act::Pause, Off, Off, On}, {Act::Pause, Off, On, Off}}},
    {"NewGameThenPauseTwice",
     {{Act::NewGame, Off, On, Off}, {Act::Pause, Off, Off, On}, {Act::Pause, Off, On, Off}}},
    {"PauseThenReplay",
     {{Act::Pause, Off, Off, On}, {Act::Replay, Off, Off, On}, {Act::Pause, On, On, Off}}},
    {"PauseTwiceThenReplay",
     {{Act::Pause, Off, Off, On}, {Act::Pause, Off, On, Off}, {Act::Replay, On, On, Off}}},
    {"Replay", {{Act::Replay, On, On, Off}, {Act::Pause, Off, Off, On}}},
};
// clang-format on
