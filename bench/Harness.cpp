// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "bench/Harness.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bench {

// Gives the benchmark's measures their statistics, flags, table rows and a game to drive within
// the same process. MakeGame has to come first, since StopGameTimers and Player reach the windows
// through ConfuseForm. A PaintCounter is then attached to a widget before ShowAndPaint, which
// waits on its count, and Player.Tick advances the game by direct calls. Options starts from its
// defaults, which Parse replaces with what was given.
double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Sorts its own copy. An even count averages the middle two, so {4, 1, 3, 2} gives 2.5; no samples
// give 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Takes a sample without interpolating: of 150 at q = 0.99, 148.5 is cut to index 148. At q = 1
// the index 150 is held to 149, the maximum. q must not be negative.
double Quantile(std::vector<double> v, double q) {
  if (v.empty())
    return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

long StatusKb(const char *field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The colon keeps a name from matching a longer one that begins with it. atol then skips the
  // blanks and stops before the unit; -1 means no such line.
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.compare(0, key.size(), key) == 0)
      return std::atol(line.c_str() + key.size());
  return -1;
}

void Row(const std::string &measure, const std::string &game, const std::string &floor,
         const std::string &result, const std::string &goal, const std::string &met) {
  std::printf("| %s | %s | %s | %s | %s | %s |\n", measure.c_str(), game.c_str(), floor.c_str(),
              result.c_str(), goal.c_str(), met.c_str());
  // Each row goes out at once, even into a pipe, so finished rows survive if a later measure
  // crashes.
  std::fflush(stdout);
}

std::string Text(const char *format, ...) {
  // Longer results are cut to 511 characters.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

std::string Met(bool ok) {
  return ok ? "yes" : "NO";
}

std::string Times(double a, double b) {
  return b > 0 ? Text("%.2f x", a / b) : "-";
}

// Defaults keeps the order given, for Usage; Values is what lookups read, so they work without
// Parse too.
Options::Options(std::initializer_list<std::pair<std::string, long>> flags) : Defaults(flags) {
  for (const auto &[name, value] : Defaults)
    Values[name] = value;
}

bool Options::Parse(int argc, char **argv, int first) {
  QCommandLineParser parser;
  // Flags are stored with their dashes but the parser wants bare names: "--ticks" becomes "ticks".
  // Its default makes an omitted flag read as that number below.
  for (const auto &[name, value] : Defaults)
    parser.addOption({QString::fromStdString(name).mid(2), {}, "N", QString::number(value)});
  // The parser takes the first word for the program's name and skips it.
  QStringList arguments{"zandoril_bench"};
  for (int i = first; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
    return false;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "unexpected %s\n", qPrintable(parser.positionalArguments().front()));
    return false;
  }
  for (auto &[name, value] : Values) {
    bool number = false;
    // The whole text must be a number that fits, so "5x" fails. A failure leaves 0 here, so the
    // values are not to be used after false.
    value = parser.value(QString::fromStdString(name).mid(2)).toLong(&number);
    if (!number) {
      std::fprintf(stderr, "%s wants a number\n", name.c_str());
      return false;
    }
  }
  return true;
}

long Options::operator[](const std::string &name) const {
  // A name that was never declared throws std::out_of_range instead of reading as 0.
  return Values.at(name);
}

std::string Options::Usage() const {
  std::string usage;
  for (const auto &[name, value] : Defaults)
    usage += " [" + name + " N (" + std::to_string(value) + ")]";
  return usage;
}

// QApplication keeps a reference to this count, so it must outlive the application.
int QtArgc = 1;
namespace {
char QtArg0[] = "zandoril";
}
char *QtArgv[] = {QtArg0, nullptr};

std::unique_ptr<TApplication> MakeGame() {
  // As the game's main does; the floors' own applications keep Qt's way.
  TApplication::SendFramesThroughSocket();
  auto app = std::make_unique<TApplication>(QtArgc, QtArgv);
  StartUp();
  return app;
}

// Both stay enabled, so the end of a game still shows as the motion stopping.
void StopGameTimers() {
  // Player::Ended reads the enabled state, so disabling the timers here would make every tick look
  // like the end of a game.
  ConfuseForm->Timer1->setInterval(0);
  ConfuseForm->Timer2->setInterval(0);
}

PaintCounter::PaintCounter(QWidget *widget) {
  widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject *, QEvent *event) {
  if (event->type() == QEvent::Paint)
    ++Paints;
  // False lets the event go on to the widget; true would swallow the paint.
  return false;
}

void ShowAndPaint(QWidget *widget, const PaintCounter &counter) {
  widget->show();
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  // Ends silently after 10 seconds, with Paints still 0, as when the counter watches another
  // widget.
  while (counter.Paints == 0 && Clock::now() < deadline)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

namespace {
bool CanPress(QWidget *button, QWidget *panel) {
  return button->isEnabled() && panel->isEnabled();
}
} // namespace

void Player::Shoot() {
  if (CanPress(ConfuseForm->FireButton, ConfuseForm->CommandPanel)) {
    ConfuseForm->FireButtonClick();
    ++Shots;
  }
  // Checked after the first click, so it sees whatever that click changed. One call can fire
  // twice.
  if (CanPress(ConfuseForm->Fire2Button, ConfuseForm->Command2Panel)) {
    ConfuseForm->Fire2ButtonClick();
    ++Shots;
  }
}

bool Player::Ended() {
  return !ConfuseForm->Timer1->isEnabled();
}

// Fires before the motion step and replays at once after an end, so the next tick finds a running
// game.
void Player::Tick() {
  Shoot();
  ConfuseForm->Timer1Timer();
  if (Ended()) {
    ConfuseForm->Replay();
    ++Games;
  }
}

} // namespace bench
