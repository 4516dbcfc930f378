// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Whole-program benchmarks of the real windows, each beside a floor: a bare
// widget doing the least that shows the same picture. One mode per run; each
// prints its rows of the table bench/run shows.
//
// Under callgrind the frame modes count only their tick loop and the start-up
// modes stop counting at the first paint.
#include "bench/Measures.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

using bench::Options;
using bench::Sides;

struct Mode {
  const char *Name;
  const char *What;
  Options Flags;
  std::function<int(const Options &)> Run;
};

std::vector<Mode> Modes() {
  const Options frame{{"--ticks", 500}, {"--batches", 31}};
  auto frames = [](Sides sides) {
    return [sides](const Options &o) { return bench::Frames(o, sides); };
  };
  return {
      {"frame", "the main window's frame", frame, frames(Sides::Game)},
      {"floor-frame", "the floor's frame", frame, frames(Sides::Floor)},
      {"sprite-floor-frame", "the sprite floor's frame", frame, frames(Sides::SpriteFloor)},
      {"frames", "all three, batches taking turns", frame, frames(Sides::All)},
      {"startup", "the game until its first paint", Options{{"--floor-rss-kb", 0}}, bench::Startup},
      {"floor-startup", "a floor until its first paint", Options{{"--text", 0}, {"--sprites", 0}},
       bench::FloorStartup},
      {"cadence", "the game on its real timers", Options{{"--seconds", 60}, {"--counts", 0}},
       bench::Cadence},
      {"floor-cadence", "the sprite floor on a 15 ms timer", Options{{"--seconds", 60}},
       bench::FloorCadence},
      {"wakeups", "playing, paused, result screen", Options{{"--seconds", 5}}, bench::Wakeups},
      {"longgame", "resident memory over a long run",
       Options{{"--ticks", 5'000'000},
               {"--paint-every", 100},
               {"--warmup", 100'000},
               {"--pixmap-cache-kb", -1}},
       bench::LongGame},
  };
}

int Usage(const char *program, const std::vector<Mode> &modes) {
  std::fprintf(stderr, "usage: %s MODE [flags]\n", program);
  for (const Mode &mode : modes)
    std::fprintf(stderr, "  %-19s%s\n  %19s%s\n", mode.Name, mode.What, "",
                 mode.Flags.Usage().empty() ? " (no flags)" : mode.Flags.Usage().c_str());
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  std::vector<Mode> modes = Modes();
  const std::string name = argc > 1 ? argv[1] : "";
  for (Mode &mode : modes)
    if (name == mode.Name)
      return mode.Flags.Parse(argc, argv, 2) ? mode.Run(mode.Flags) : Usage(argv[0], modes);
  if (!name.empty())
    std::fprintf(stderr, "unknown mode %s\n", name.c_str());
  return Usage(argv[0], modes);
}
