// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "bench/Harness.h"

// One entry per mode of zandoril_bench; each prints its rows of the table.
namespace bench {

// The frame: the game, the floor and the sprite floor, each alone or, in
// "frames", all three taking turns batch by batch.
enum class Sides { Game, Floor, SpriteFloor, All };
int Frames(const Options &options, Sides sides);

// Until the first frame of the main window, or of a floor.
int Startup(const Options &options);
int FloorStartup(const Options &options);

// The real timers for a while: the game as in play, or the sprite floor on
// a timer of the same interval.
int Cadence(const Options &options);
int FloorCadence(const Options &options);

// Timer events and loop wake-ups while playing, paused and on the result
// screen.
int Wakeups(const Options &options);

// Resident memory over millions of ticks.
int LongGame(const Options &options);

} // namespace bench
