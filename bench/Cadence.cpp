// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real timers: ticks as the player meets them, and what each costs the
// event loop.
#include "bench/Floor.h"
#include "bench/Measures.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace bench {
namespace {

// Event-loop wake-ups while the run lasts.
struct AwakeCounter {
  long Awakes = 0;
  AwakeCounter() {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, qApp,
                     [this] { ++Awakes; });
  }
};

void ReportTicks(int intervalMs, const std::vector<Clock::time_point> &ticks,
                 Clock::time_point start, Clock::time_point end, long awakes) {
  std::vector<double> intervals;
  for (std::size_t i = 1; i < ticks.size(); ++i)
    intervals.push_back(Seconds(ticks[i] - ticks[i - 1]) * 1e3);
  const double span = ticks.size() > 1 ? Seconds(ticks.back() - ticks.front()) : 0;
  std::printf("cadence.timer_ms %d\n", intervalMs);
  std::printf("cadence.wall_s %.3f\n", Seconds(end - start));
  std::printf("cadence.ticks %zu\n", ticks.size());
  std::printf("cadence.ticks_per_s %.3f\n",
              span > 0 ? static_cast<double>(ticks.size() - 1) / span : 0);
  std::printf("cadence.interval_median_ms %.3f\n", Median(intervals));
  std::printf("cadence.interval_p99_ms %.3f\n", Quantile(intervals, 0.99));
  std::printf("cadence.interval_max_ms %.3f\n", Quantile(intervals, 1));
  std::printf("cadence.awakes %ld\n", awakes);
}

// Runs the event loop for the given time and says when it ended.
Clock::time_point RunFor(long seconds, const std::function<void()> &loop) {
  Clock::time_point end;
  QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, [&] {
    end = Clock::now();
    QCoreApplication::quit();
  });
  loop();
  return end;
}

} // namespace

// The real game with its real timers, fired at as in play.
int Cadence(const Options &options) {
  const long seconds = options["--seconds"];
  auto app = MakeGame();
  // Both timers started when the main window was created.
  const auto start = Clock::now();
  std::vector<Clock::time_point> ticks;
  ticks.reserve(static_cast<std::size_t>(seconds) * 70 + 100);
  Player player;
  long clockEvents = 0;
  long earlierGames = 0; // seconds of games that ended and were replayed
  QObject::connect(ConfuseForm->Timer1, &TTimer::OnTimer, [&] {
    ticks.push_back(Clock::now());
    player.Shoot();
    if (Player::Ended()) {
      earlierGames += ConfuseForm->State().Seconds;
      ConfuseForm->Replay();
    }
  });
  QObject::connect(ConfuseForm->Timer2, &TTimer::OnTimer, [&] { ++clockEvents; });
  AwakeCounter counter;
  const auto end = RunFor(seconds, [] { Application->Run(); });

  ReportTicks(ConfuseForm->Timer1->interval(), ticks, start, end, counter.Awakes);
  std::printf("cadence.clock_s %ld\n", earlierGames + ConfuseForm->State().Seconds);
  std::printf("cadence.clock_events %ld\n", clockEvents);
  std::printf("cadence.shots %ld\n", player.Shots);
  return 0;
}

// The sprite floor moved by a timer of the game's interval: what the event
// loop and the system must do at the least for such a picture.
int FloorCadence(const Options &options) {
  const long seconds = options["--seconds"];
  constexpr int intervalMs = 15; // the game's Timer1
  QApplication app(QtArgc, QtArgv);
  FloorField field(FloorField::Sprites);
  std::vector<Clock::time_point> ticks;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ticks.push_back(Clock::now());
    field.Tick();
  });
  const auto start = Clock::now();
  timer.start(intervalMs);
  field.show();
  AwakeCounter counter;
  const auto end = RunFor(seconds, [] { QCoreApplication::exec(); });
  ReportTicks(intervalMs, ticks, start, end, counter.Awakes);
  return 0;
}

} // namespace bench
