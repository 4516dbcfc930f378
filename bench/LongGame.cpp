// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Millions of ticks at full speed through the real window, with shots, the
// clock, replays and new games, painting every so often.
#include "bench/Measures.h"

#include <QPixmapCache>

#include <malloc.h>

#include <cstdio>

namespace bench {

int LongGame(const Options &options) {
  const long ticks = options["--ticks"];
  const long paintEvery = options["--paint-every"];
  const long warmup = options["--warmup"];
  auto app = MakeGame();
  // 0 turns Qt's pixmap cache off, to tell its growth from the game's own.
  const long pixmapCacheKb = options["--pixmap-cache-kb"];
  if (pixmapCacheKb >= 0)
    QPixmapCache::setCacheLimit(static_cast<int>(pixmapCacheKb));
  StopGameTimers();
  PaintCounter paints(ConfuseForm->centralWidget());
  ShowAndPaint(ConfuseForm, paints);
  Player player;
  long newGames = 0;
  long rssBefore = 0;
  std::size_t heapBefore = 0;
  Clock::time_point start;
  for (long i = 0; i < warmup + ticks; ++i) {
    if (i == warmup) {
      QCoreApplication::processEvents();
      rssBefore = StatusKb("VmRSS");
      heapBefore = mallinfo2().uordblks;
      start = Clock::now();
    }
    player.Tick();
    if (i % 67 == 66)
      ConfuseForm->Timer2Timer();
    if (i % 100'003 == 100'002) {
      ConfuseForm->FormShow();
      ++newGames;
    }
    if (i % paintEvery == 0)
      QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  const double wall = Seconds(Clock::now() - start);
  const long rssAfter = StatusKb("VmRSS");
  const std::size_t heapAfter = mallinfo2().uordblks;
  std::printf("longgame.ticks %ld\n", ticks);
  std::printf("longgame.wall_s %.1f\n", wall);
  std::printf("longgame.games %ld\n", player.Games);
  std::printf("longgame.new_games %ld\n", newGames);
  std::printf("longgame.shots %ld\n", player.Shots);
  std::printf("longgame.paints %ld\n", paints.Paints);
  std::printf("longgame.rss_before_kb %ld\n", rssBefore);
  std::printf("longgame.rss_after_kb %ld\n", rssAfter);
  std::printf("longgame.rss_growth_kb %ld\n", rssAfter - rssBefore);
  std::printf("longgame.heap_growth_bytes %lld\n",
              static_cast<long long>(heapAfter) - static_cast<long long>(heapBefore));
  std::printf("longgame.vmhwm_kb %ld\n", StatusKb("VmHWM"));
  return 0;
}

} // namespace bench
