// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real timers: ticks as the player meets them, and what each costs the
// event loop.
#include "bench/Floor.h"
#include "bench/Measures.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

#include <cmath>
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

struct Ticks {
  int IntervalMs;
  double WallS;
  std::vector<Clock::time_point> At;
  long Awakes;

  double PerSecond() const {
    const double span = At.size() > 1 ? Seconds(At.back() - At.front()) : 0;
    return span > 0 ? static_cast<double>(At.size() - 1) / span : 0;
  }
  std::vector<double> IntervalsMs() const {
    std::vector<double> intervals;
    for (std::size_t i = 1; i < At.size(); ++i)
      intervals.push_back(Seconds(At[i] - At[i - 1]) * 1e3);
    return intervals;
  }
  // What bench/run subtracts between a short and a long run under strace.
  void PrintCounts() const {
    std::printf("ticks %zu\nawakes %ld\nwall_s %.3f\ntimer_ms %d\n", At.size(), Awakes, WallS,
                IntervalMs);
  }
};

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
  long earlierGames = 0; // seconds of games that ended and were replayed
  QObject::connect(ConfuseForm->Timer1, &TTimer::OnTimer, [&] {
    ticks.push_back(Clock::now());
    player.Shoot();
    if (Player::Ended()) {
      earlierGames += ConfuseForm->State().Seconds;
      ConfuseForm->Replay();
    }
  });
  AwakeCounter counter;
  const auto end = RunFor(seconds, [] { Application->Run(); });

  const Ticks t{ConfuseForm->Timer1->interval(), Seconds(end - start), ticks, counter.Awakes};
  if (options["--counts"]) {
    t.PrintCounts();
    return 0;
  }
  const double perSecond = t.PerSecond();
  const double off = (perSecond * 15 / 1000 - 1) * 100;
  const std::vector<double> intervals = t.IntervalsMs();
  const double p99 = Quantile(intervals, 0.99);
  const long clock = earlierGames + ConfuseForm->State().Seconds;
  Row(Text("cadence: ticks/s over %.0f s, real timers", t.WallS), Text("%.2f", perSecond), "-",
      Text("%+.2f %%", off), "66.7 +/- 1 %", Met(off <= 1 && off >= -1));
  Row("cadence: interval median / max (ms)",
      Text("%.2f / %.2f", Median(intervals), Quantile(intervals, 1)), "-", "-", "reported");
  Row("cadence: interval p99 (ms)", Text("%.2f", p99), "-", "-", "<= 17", Met(p99 <= 17));
  Row("cadence: clock s / wall s", Text("%ld / %.2f", clock, t.WallS), "-",
      Text("%+.2f s", static_cast<double>(clock) - t.WallS), "within 1 s",
      Met(std::abs(static_cast<double>(clock) - t.WallS) < 1));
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
  // Only strace's count of it is of use.
  Ticks{intervalMs, Seconds(end - start), ticks, counter.Awakes}.PrintCounts();
  return 0;
}

} // namespace bench
