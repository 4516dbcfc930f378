// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// What wakes the program when nothing moves: paused, on the result screen.
#include "bench/Measures.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace bench {
namespace {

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

} // namespace

int Wakeups(const Options &options) {
  const long seconds = options["--seconds"];
  std::printf("wakeups.seconds %ld\n", seconds);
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

} // namespace bench
