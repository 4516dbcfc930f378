// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Millions of ticks at full speed through the real window, with shots, the
// clock, replays and new games, painting every so often.
#include "bench/Measures.h"

#include <QPixmapCache>

#include <malloc.h>

#include <string>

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
  for (long i = 0; i < warmup + ticks; ++i) {
    if (i == warmup) {
      QCoreApplication::processEvents();
      rssBefore = StatusKb("VmRSS");
      heapBefore = mallinfo2().uordblks;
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
  const long growth = StatusKb("VmRSS") - rssBefore;
  const std::string heap = Text(
      "heap %+lld kB",
      (static_cast<long long>(mallinfo2().uordblks) - static_cast<long long>(heapBefore)) / 1024);
  const double millions = static_cast<double>(ticks) / 1e6;
  if (pixmapCacheKb == 0)
    Row(Text("long game: the same over %.1f M ticks, Qt pixmap cache off", millions),
        Text("%+ld kB", growth), "-", heap, "(for comparison)");
  else
    Row(Text("long game: resident memory growth over %.1f M ticks, %ld games", millions,
             player.Games + newGames),
        Text("%+ld kB", growth), "-", heap, "<= 1024 kB", Met(growth <= 1024));
  return 0;
}

} // namespace bench
