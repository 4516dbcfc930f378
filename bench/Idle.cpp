// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// What wakes the program when nothing moves: paused, on the result screen.
#include "bench/Measures.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace bench {
namespace {

// Counts timer events by receiver and event-loop wake-ups while it listens.
class WakeCounter : public QObject {
public:
  WakeCounter() {
    qApp->installEventFilter(this);
    QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance();
    connect(d, &QAbstractEventDispatcher::awake, this, [this] {
      if (On)
        ++Awakes;
    });
  }

  // A phase of the given seconds; the goal checks the receivers' counts
  // written out, "TTimer:Timer2=5", and their total.
  void Listen(const char *phase, long seconds, const char *goal,
              const std::function<std::string(const std::string &, long)> &met) {
    Timers.clear();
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
      detail += (detail.empty() ? "" : " ") + name + "=" + std::to_string(count);
    }
    if (detail.empty())
      detail = "-";
    Row(Text("idle: timer events in %ld s, %s", seconds, phase), std::to_string(total), "-",
        Text("%s; %ld loop wake-ups", detail.c_str(), Awakes), goal, met(detail, total));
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
  long Awakes = 0;
};

} // namespace

int Wakeups(const Options &options) {
  const long seconds = options["--seconds"];
  auto app = MakeGame();
  ConfuseForm->show();
  WakeCounter counter;
  const auto reported = [](const std::string &, long) { return std::string("-"); };
  counter.Listen("playing", seconds, "reported", reported);

  ConfuseForm->Pause->trigger();
  counter.Listen("paused", seconds, "0", [](const std::string &, long n) { return Met(n == 0); });

  // Resumed, then played to the end through the handlers the timers and the
  // buttons call, so no timer event is taken from the count.
  ConfuseForm->Pause->trigger();
  Player player;
  for (long ticks = 0; !Player::Ended() && ticks < 10'000'000; ++ticks) {
    player.Shoot();
    ConfuseForm->Timer1Timer();
  }
  QCoreApplication::processEvents();
  // The clock alone, once a second, give or take the phase's edges.
  counter.Listen("result screen", seconds, "1/s (the clock)",
                 [seconds](const std::string &detail, long) {
                   for (long s = seconds - 1; s <= seconds + 1; ++s)
                     if (detail == "TTimer:Timer2=" + std::to_string(s))
                       return Met(true);
                   return Met(false);
                 });

  // A text box with the focus blinks its cursor, which is Qt's own work.
  ConfuseForm->Replay();
  ConfuseForm->Pause->trigger();
  ConfuseForm->HitBox->setFocus();
  QCoreApplication::processEvents();
  counter.Listen("paused, cursor in HitBox", seconds, "reported", reported);
  return 0;
}

} // namespace bench
