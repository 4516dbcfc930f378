// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "game/Game.h"
#include "tests/game/FakePlayfield.h"
#include "tests/game/Simulation.h"

#include <benchmark/benchmark.h>

namespace {

// One motion tick with both squares moving and bouncing and the balls parked.
void MotionTick(benchmark::State &state) {
  FakePlayfield field;
  game::Game rules(field);
  rules.FormShow();
  for (auto _ : state) {
    rules.Timer1Timer();
    benchmark::DoNotOptimize(field.Shapes);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["ticks/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MotionTick);

// A whole game from the new game to the end, shooting whenever a button is
// free, with the clock running alongside.
void WholeGame(benchmark::State &state) {
  long ticks = 0;
  long failed = 0;
  for (auto _ : state) {
    Simulation sim;
    failed += sim.PlayUntilMotionStops(10'000'000) ? 0 : 1;
    ticks += sim.Ticks;
    benchmark::DoNotOptimize(sim.Field.Shapes);
  }
  if (failed != 0) {
    state.SkipWithError("a game did not end");
  }
  const double games = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["ticks/s"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
  state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
  state.counters["ticks/game"] = benchmark::Counter(static_cast<double>(ticks) / games);
}
BENCHMARK(WholeGame);

} // namespace

BENCHMARK_MAIN();
