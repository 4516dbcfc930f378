// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// Time as the window's two timers deliver it: a motion tick every 15 ms and
// a clock event every full second, the clock event first when both fall due.
// The caller says what each does, and whether its timer is on.
class Clock {
public:
  static constexpr int TickMs = 15;

  // The next 15 ms.
  template <class Second, class Tick> void Step(Second &&second, Tick &&tick) {
    Ms += TickMs;
    if (Ms % 1000 < TickMs)
      second();
    tick();
  }

  // Lets ms pass, tick by tick.
  template <class Second, class Tick> void Pass(long ms, Second &&second, Tick &&tick) {
    for (long t = 0; t < ms; t += TickMs)
      Step(second, tick);
  }

private:
  long Ms = 0;
};
