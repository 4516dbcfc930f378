// Whole-program benchmarks of the real windows, each beside a floor: a bare
// widget doing the least that shows the same picture. One mode per run; each
// prints "key value" lines for bench/run.
//
//   zandoril_bench frame [--ticks N] [--batches N]        the main window
//   zandoril_bench floor-frame [--ticks N] [--batches N]  the floor
//   zandoril_bench frames [--ticks N] [--batches N]       both, batches interleaved
//   zandoril_bench startup | floor-startup [--text 1]     until the first paint
//   zandoril_bench cadence [--seconds N]                  the real timers
//   zandoril_bench wakeups [--seconds N]                  playing, paused, result screen
//   zandoril_bench longgame [--ticks N]                   resident memory over a long run
//
// Under callgrind the frame modes count only their tick loop and the start-up
// modes stop counting at the first paint.
#include "bench/Floor.h"
#include "forms/StartUp.h"
#include "forms/ZandorilU.h"
#include "vcl/TApplication.h"

#include <QAbstractEventDispatcher>
#include <QPixmapCache>
#include <QTimer>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Qt sees no arguments of ours, as the game sees none.
int QtArgc = 1;
char QtArg0[] = "zandoril";
char *QtArgv[] = {QtArg0, nullptr};

long Option(int argc, char **argv, const char *name, long fallback) {
  for (int i = 2; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0)
      return std::atol(argv[i + 1]);
  return fallback;
}

// A line of /proc/self/status in kB, e.g. VmRSS or VmHWM.
long StatusKb(const char *field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.compare(0, key.size(), key) == 0)
      return std::atol(line.c_str() + key.size());
  return -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty())
    return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// The application and its six windows, built as start-up builds them.
std::unique_ptr<TApplication> MakeGame() {
  auto app = std::make_unique<TApplication>(QtArgc, QtArgv);
  StartUp();
  return app;
}

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
  long Paints = 0;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint)
      ++Paints;
    return false;
  }
};

// Waits until the widget has painted once.
void ShowAndPaint(QWidget *widget, const PaintCounter &counter) {
  widget->show();
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (counter.Paints == 0 && Clock::now() < deadline)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Plays as a player who fires whenever a button can be pressed and asks for
// a replay at every end of the game.
struct Player {
  long Shots = 0;
  long Games = 1;

  static bool CanPress(QWidget *button, QWidget *panel) {
    return button->isEnabled() && panel->isEnabled();
  }

  void Shoot() {
    if (CanPress(ConfuseForm->FireButton, ConfuseForm->CommandPanel)) {
      ConfuseForm->FireButtonClick();
      ++Shots;
    }
    if (CanPress(ConfuseForm->Fire2Button, ConfuseForm->Command2Panel)) {
      ConfuseForm->Fire2ButtonClick();
      ++Shots;
    }
  }

  static bool Ended() { return !ConfuseForm->Timer1->isEnabled(); }

  void Tick() {
    Shoot();
    ConfuseForm->Timer1Timer();
    if (Ended()) {
      ConfuseForm->Replay();
      ++Games;
    }
  }
};

// Only the ticks the benchmark calls run, and no clock.
void StopGameTimers() {
  QObject::disconnect(ConfuseForm->Timer1, &TTimer::OnTimer, ConfuseForm, nullptr);
  QObject::disconnect(ConfuseForm->Timer2, &TTimer::OnTimer, ConfuseForm, nullptr);
}

// One side of the frame benchmark: a tick, then Qt paints the frame.
struct FrameSide {
  const char *Name;
  void (*TickFn)(void *);
  void *Context;
  PaintCounter *Counter;
  std::vector<double> BatchUs;
  long Ticks = 0;
  long PaintedTicks = 0;

  void Run(long ticks) {
    for (long i = 0; i < ticks; ++i) {
      const long before = Counter->Paints;
      TickFn(Context);
      QCoreApplication::processEvents();
      PaintedTicks += Counter->Paints != before;
      ++Ticks;
    }
  }

  void Batch(long ticks) {
    const auto start = Clock::now();
    Run(ticks);
    BatchUs.push_back(Seconds(Clock::now() - start) * 1e6 / static_cast<double>(ticks));
  }

  void Report() const {
    std::printf("%s.ticks %ld\n", Name, Ticks);
    std::printf("%s.painted_ticks %ld\n", Name, PaintedTicks);
    std::printf("%s.batches %zu\n", Name, BatchUs.size());
    std::printf("%s.us_per_tick_median %.3f\n", Name, Median(BatchUs));
    std::printf("%s.us_per_tick_min %.3f\n", Name, Quantile(BatchUs, 0));
  }
};

// Under callgrind: one counted run after a warm-up. Otherwise batches, taking
// turns when both sides are there so that both meet the same noise.
int RunFrames(std::vector<FrameSide *> sides, long ticks, long batches) {
  for (FrameSide *side : sides)
    side->Run(ticks);
  for (FrameSide *side : sides) {
    side->Ticks = 0;
    side->PaintedTicks = 0;
  }
  if (RUNNING_ON_VALGRIND) {
    CALLGRIND_START_INSTRUMENTATION;
    sides.front()->Run(ticks);
    CALLGRIND_STOP_INSTRUMENTATION;
  } else {
    for (long b = 0; b < batches; ++b)
      for (FrameSide *side : sides)
        side->Batch(ticks);
  }
  for (FrameSide *side : sides)
    side->Report();
  if (sides.size() == 2)
    std::printf("frame.ratio_median %.3f\n", Median(sides[0]->BatchUs) / Median(sides[1]->BatchUs));
  return 0;
}

void GameTick(void *player) {
  static_cast<Player *>(player)->Tick();
}
void FloorTick(void *floor) {
  static_cast<FloorField *>(floor)->Tick();
}

int Frames(int argc, char **argv, bool game, bool floor) {
  const long ticks = Option(argc, argv, "--ticks", 500);
  const long batches = Option(argc, argv, "--batches", 31);
  std::unique_ptr<QApplication> app;
  if (game) {
    app = MakeGame();
    StopGameTimers();
  } else {
    app = std::make_unique<QApplication>(QtArgc, QtArgv);
  }
  std::vector<FrameSide *> sides;

  Player player;
  std::unique_ptr<PaintCounter> gamePaints;
  FrameSide gameSide{"game", GameTick, &player, nullptr, {}};
  if (game) {
    gamePaints = std::make_unique<PaintCounter>(ConfuseForm->centralWidget());
    gameSide.Counter = gamePaints.get();
    ShowAndPaint(ConfuseForm, *gamePaints);
    sides.push_back(&gameSide);
  }

  std::unique_ptr<FloorField> field;
  std::unique_ptr<PaintCounter> floorPaints;
  FrameSide floorSide{"floor", FloorTick, nullptr, nullptr, {}};
  if (floor) {
    field = std::make_unique<FloorField>();
    floorPaints = std::make_unique<PaintCounter>(field.get());
    floorSide.Context = field.get();
    floorSide.Counter = floorPaints.get();
    ShowAndPaint(field.get(), *floorPaints);
    sides.push_back(&floorSide);
  }

  const int rc = RunFrames(sides, ticks, batches);
  if (game)
    std::printf("game.shots %ld\ngame.games %ld\n", player.Shots, player.Games);
  std::fflush(stdout);
  field.reset();
  return rc;
}

// Ends the run once the watched window has painted its first frame: the
// queued call runs after that whole frame is drawn and flushed.
class FirstPaint : public QObject {
public:
  explicit FirstPaint(QWidget *window) { window->installEventFilter(this); }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && !Seen) {
      Seen = true;
      QMetaObject::invokeMethod(
          qApp,
          [] {
            CALLGRIND_STOP_INSTRUMENTATION;
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("startup.maxrss_kb %ld\n", usage.ru_maxrss);
            std::printf("startup.vmhwm_kb %ld\n", StatusKb("VmHWM"));
            std::fflush(stdout);
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

private:
  bool Seen = false;
};

int Startup() {
  auto app = MakeGame();
  FirstPaint watch(ConfuseForm);
  Application->Run();
  return 1;
}

int FloorStartup(bool text) {
  QApplication app(QtArgc, QtArgv);
  FloorField field(text);
  FirstPaint watch(&field);
  field.show();
  app.exec();
  return 1;
}

// The real game with its real timers, fired at as in play.
int Cadence(int argc, char **argv) {
  const long seconds = Option(argc, argv, "--seconds", 60);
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
  Clock::time_point end;
  QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, [&] {
    end = Clock::now();
    QCoreApplication::quit();
  });
  Application->Run();

  std::vector<double> intervals;
  for (std::size_t i = 1; i < ticks.size(); ++i)
    intervals.push_back(Seconds(ticks[i] - ticks[i - 1]) * 1e3);
  const double wall = Seconds(end - start);
  const double span = ticks.size() > 1 ? Seconds(ticks.back() - ticks.front()) : 0;
  std::printf("cadence.wall_s %.3f\n", wall);
  std::printf("cadence.ticks %zu\n", ticks.size());
  std::printf("cadence.ticks_per_s %.3f\n",
              span > 0 ? static_cast<double>(ticks.size() - 1) / span : 0);
  std::printf("cadence.interval_median_ms %.3f\n", Median(intervals));
  std::printf("cadence.interval_p99_ms %.3f\n", Quantile(intervals, 0.99));
  std::printf("cadence.interval_max_ms %.3f\n", Quantile(intervals, 1));
  std::printf("cadence.clock_s %ld\n", earlierGames + ConfuseForm->State().Seconds);
  std::printf("cadence.clock_events %ld\n", clockEvents);
  std::printf("cadence.shots %ld\n", player.Shots);
  return 0;
}

// Counts timer events by receiver and event-loop wake-ups while it listens.
class WakeCounter : public QObject {
public:
  WakeCounter() {
    qApp->installEventFilter(this);
    QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance();
    connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (On)
        ++Blocks;
    });
    connect(d, &QAbstractEventDispatcher::awake, this, [this] {
      if (On)
        ++Awakes;
    });
  }

  void Listen(const char *phase, long seconds) {
    Timers.clear();
    Blocks = 0;
    Awakes = 0;
    On = true;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
    On = false;
    long total = 0;
    std::string detail;
    for (const auto &[name, count] : Timers) {
      total += count;
      detail += (detail.empty() ? "" : ",") + name + "=" + std::to_string(count);
    }
    std::printf("wakeups.%s.timer_events %ld\n", phase, total);
    std::printf("wakeups.%s.timer_detail %s\n", phase, detail.empty() ? "-" : detail.c_str());
    std::printf("wakeups.%s.loop_blocks %ld\n", phase, Blocks);
    std::printf("wakeups.%s.awakes %ld\n", phase, Awakes);
    std::fflush(stdout);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (On && event->type() == QEvent::Timer) {
      // The listening phase's own end is no work of the game.
      if (std::strcmp(watched->metaObject()->className(), "QSingleShotTimer") != 0) {
        const QString name = watched->objectName();
        ++Timers[std::string(watched->metaObject()->className()) +
                 (name.isEmpty() ? "" : ":" + name.toStdString())];
      }
    }
    return false;
  }

private:
  bool On = false;
  std::map<std::string, long> Timers;
  long Blocks = 0;
  long Awakes = 0;
};

int Wakeups(int argc, char **argv) {
  const long seconds = Option(argc, argv, "--seconds", 5);
  auto app = MakeGame();
  ConfuseForm->show();
  WakeCounter counter;
  counter.Listen("playing", seconds);

  ConfuseForm->Pause->trigger();
  counter.Listen("paused", seconds);

  // Resumed, then played to the end through the handlers the timers and the
  // buttons call, so no timer event is taken from the count.
  ConfuseForm->Pause->trigger();
  Player player;
  long ticks = 0;
  while (!Player::Ended() && ticks < 10'000'000) {
    player.Shoot();
    ConfuseForm->Timer1Timer();
    ++ticks;
  }
  QCoreApplication::processEvents();
  std::printf("wakeups.result.ticks_to_end %ld\n", ticks);
  std::printf("wakeups.result.shown %d\n", ConfuseForm->TheEnd->isVisible() ? 1 : 0);
  counter.Listen("result", seconds);

  // A text box with the focus blinks its cursor, which is Qt's own work.
  ConfuseForm->Replay();
  ConfuseForm->Pause->trigger();
  ConfuseForm->HitBox->setFocus();
  QCoreApplication::processEvents();
  counter.Listen("paused_typing", seconds);
  return 0;
}

// Millions of ticks at full speed through the real window, with shots, the
// clock, replays and new games, painting every so often.
int LongGame(int argc, char **argv) {
  const long ticks = Option(argc, argv, "--ticks", 5'000'000);
  const long paintEvery = Option(argc, argv, "--paint-every", 100);
  const long warmup = Option(argc, argv, "--warmup", 100'000);
  auto app = MakeGame();
  // 0 turns Qt's pixmap cache off, to tell its growth from the game's own.
  const long pixmapCacheKb = Option(argc, argv, "--pixmap-cache-kb", -1);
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

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "frame")
    return Frames(argc, argv, true, false);
  if (mode == "floor-frame")
    return Frames(argc, argv, false, true);
  if (mode == "frames")
    return Frames(argc, argv, true, true);
  if (mode == "startup")
    return Startup();
  if (mode == "floor-startup")
    return FloorStartup(Option(argc, argv, "--text", 0) != 0);
  if (mode == "cadence")
    return Cadence(argc, argv);
  if (mode == "wakeups")
    return Wakeups(argc, argv);
  if (mode == "longgame")
    return LongGame(argc, argv);
  std::fprintf(stderr,
               "usage: %s frame|floor-frame|frames|startup|floor-startup|cadence|"
               "wakeups|longgame [--ticks N] [--batches N] [--seconds N]\n",
               argv[0]);
  return 2;
}
