// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// What every measure of the whole-program benchmark shares: the clock and
// statistics, the flags of a mode, the game's windows, a paint counter and a
// player who fires whenever he can.
#include "forms/StartUp.h"
#include "forms/ZandorilU.h"
#include "vcl/TApplication.h"

#include <QObject>

#include <chrono>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

class QWidget;

namespace bench {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d);
double Median(std::vector<double> v);
double Quantile(std::vector<double> v, double q);

// A line of /proc/self/status in kB, e.g. VmRSS.
long StatusKb(const char *field);

// A row of the table bench/run prints: what is measured, the game's figure,
// the floor's, their ratio or another result, the goal, and whether it is met.
void Row(const std::string &measure, const std::string &game, const std::string &floor,
         const std::string &result, const std::string &goal, const std::string &met = "-");
std::string Text(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string Met(bool ok);
// a / b as "1.20 x".
std::string Times(double a, double b);

// The flags a mode takes, each "--name N" with a default. Anything else on
// the command line is refused, so a mistyped flag cannot pass unseen.
class Options {
public:
  Options(std::initializer_list<std::pair<std::string, long>> flags);

  // Reads argv[first...]; false, with the reason on stderr, if a flag is
  // unknown or has no number.
  bool Parse(int argc, char **argv, int first);
  long operator[](const std::string &name) const;
  // "[--ticks N (500)] ...", every flag with its default.
  std::string Usage() const;

private:
  std::vector<std::pair<std::string, long>> Defaults;
  std::map<std::string, long> Values;
};

// Qt sees no arguments of ours, as the game sees none.
extern int QtArgc;
extern char *QtArgv[];

// The application and its six windows, built by the game's own start-up.
std::unique_ptr<TApplication> MakeGame();

// Only the ticks the benchmark calls run, and no clock.
void StopGameTimers();

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget *widget);
  long Paints = 0;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// Waits until the widget has painted once.
void ShowAndPaint(QWidget *widget, const PaintCounter &counter);

// Plays as a player who fires whenever a button can be pressed and asks for
// a replay at every end of the game.
struct Player {
  long Shots = 0;
  long Games = 1;

  void Shoot();
  static bool Ended();
  void Tick();
};

} // namespace bench
