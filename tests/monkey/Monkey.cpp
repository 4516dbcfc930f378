// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// A seeded monkey: random clicks, keys, menu commands, typing, dialogs,
// window sizes and stretches of real play through the real windows, with
// runs of motion ticks between, checking after every event that the game
// still holds together.
//
//   monkey --seed N --events N [--require-end] [--log FILE]
//   monkey --replay LOG
//
// A run depends on its seed alone: targets come from fixed lists of named
// controls, every choice from the seed's generator, and time from the
// monkey, which delivers the timers' events itself while the real ones are
// held back. A failure prints the seed and the event log; the seed, or the
// log given to --replay, runs the same events again; --log writes the log of
// any run, passed or failed, to a file. --require-end fails a run that did
// not win a game and go through THE END and "Replay!".
#include "forms/ChangeColorU.h"
#include "forms/StartUp.h"
#include "forms/ZandorilU.h"
#include "forms/about.h"
#include "forms/bestscore.h"
#include "forms/endofgame.h"
#include "forms/whattodo.h"
#include "tests/support/BrokenWiring.h"
#include "tests/support/Clock.h"
#include "vcl/TApplication.h"

#include <QColorDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// An event as the log writes it: a verb and its arguments.
using Words = std::vector<std::string>;

std::string Join(const Words &words) {
  std::string line;
  for (const std::string &word : words)
    line += (line.empty() ? "" : " ") + word;
  return line;
}

Words Split(const std::string &line) {
  Words words;
  std::istringstream in(line);
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

int Number(const Words &words, std::size_t i) {
  return i < words.size() ? std::atoi(words[i].c_str()) : 0;
}

// What can be clicked, typed into and pressed in each window, by name.
struct WindowParts {
  const char *Window;
  std::vector<const char *> Controls;
  std::vector<const char *> Boxes;
  std::vector<const char *> Buttons;
};

const WindowParts Parts[] = {
    {"ConfuseForm",
     {"FireButton", "Fire2Button", "HitBox", "Hit2Box", "LevelBox", "TheEnd", "MissedBox",
      "TimeBox", "CommandPanel", "Command2Panel", "TargetCube", "Target2Cube", "Bullet", "Bullet2",
      "Label1", "Label3", "MainMenu1"},
     {"HitBox", "Hit2Box", "LevelBox", "MissedBox", "TimeBox"},
     {"FireButton", "Fire2Button", "TheEnd"}},
    {"AboutForm", {"Button1", "Label1", "Label3", "Label5"}, {}, {"Button1"}},
    {"WhatForm", {"Memo1"}, {"Memo1"}, {}},
    {"BestForm", {"OKButton", "ClearButton", "Label1"}, {}, {"OKButton", "ClearButton"}},
    {"EndForm", {"Button1", "Button2"}, {}, {"Button1", "Button2"}},
    {"ColourForm",
     {"LSButton", "RSButton", "LBButton", "RBButton", "Edit1", "Edit2", "Edit3", "Edit4", "Button1",
      "Label1", "Label2"},
     {"Edit1", "Edit2", "Edit3", "Edit4"},
     {"Button1", "LSButton", "RSButton", "LBButton", "RBButton"}},
};

const char *const Commands[] = {"NewGame1", "BestScores1", "Exit1",    "Pause", "Changecolours1",
                                "Sound1",   "Level1",      "Whattodo", "About1"};
const char *const Keys[] = {"F1", "F2", "F3",   "Space", "Return", "Esc",   "Tab",   "Backtab",
                            "A",  "7",  "Left", "Down",  "Alt+F",  "Alt+O", "Alt+H", "Ctrl+Q"};
const char *const MenuKeys[] = {"Down", "Up", "Return", "Esc", "Right", "P"};
const char *const Texts[] = {"7", "-1", "hello", "99999999999", "%20", "%09"};

class Monkey : public QObject {
public:
  Monkey(std::uint64_t seed, long limit, bool requireEnd, std::string logFile)
      : Seed(seed), Limit(limit), RequireEnd(requireEnd), LogFile(std::move(logFile)), Rng(seed) {}

  // Fails on a connection that Qt could not make; every message still goes
  // where it went before.
  void Watch() {
    Current = this;
    Previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
          if (IsBrokenWiring(type, context))
            Current->Fail("broken wiring: " + message.toStdString());
          if (Previous)
            Previous(type, context, message);
        });
  }

  // Replays the events of a log instead of drawing them.
  bool Load(const std::string &file) {
    std::ifstream in(file);
    if (!in)
      return false;
    ReplayOf = file;
    for (std::string line; std::getline(in, line);) {
      const std::size_t colon = line.find(": ");
      if (line.rfind("event ", 0) == 0 && colon != std::string::npos)
        Script.push_back(Split(line.substr(colon + 2)));
      if (!Script.empty() && Script.back().empty())
        Script.pop_back();
    }
    Limit = static_cast<long>(Script.size());
    return true;
  }

  // Holds the real timers back, so that only the monkey lets time pass, and
  // watches for every modal window so as to drive it.
  void Attach() {
    qApp->installEventFilter(this);
    connect(ConfuseForm, &TForm::OnClose, this, [this] { MainClosed = true; });
  }

  // Runs until the events are spent; the main window may be closed and
  // opened again on the way.
  int Run() {
    while (Events < Limit) {
      MainClosed = false;
      ConfuseForm->show();
      QTimer::singleShot(0, this, [this] { Drive(nullptr); });
      Application->exec();
      if (!MainClosed)
        Fail("the program ended without its window being closed");
      ++Restarts;
    }
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Digest));
    std::printf("monkey: %s, %ld events, %ld ticks, %ld hits, %ld games won, %ld end windows, "
                "%ld replays, %ld restarts, digest %s\n",
                Who().c_str(), Events, TicksRun, HitsSeen, GamesWon, EndWindows, Replays, Restarts,
                digest);
    std::fflush(stdout);
    WriteLogFile();
    if (RequireEnd && GamesWon == 0)
      Fail("no game was won");
    if (RequireEnd && (EndWindows == 0 || Replays == 0))
      Fail("no game went through THE END and Replay!");
    return 0;
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Timer)
      return watched == ConfuseForm->Timer1 || watched == ConfuseForm->Timer2;
    if (event->type() != QEvent::Show || !watched->isWidgetType() || event->spontaneous())
      return false;
    auto *window = static_cast<QWidget *>(watched);
    if (auto *box = qobject_cast<QMessageBox *>(window))
      Fail("an exception escaped a handler: " + box->text().toStdString());
    if (window == EndForm)
      ++EndWindows;
    // Events go to a modal window or a menu until it closes, from inside
    // the loop that it may run.
    if (window->isWindow() && (window->isModal() || window->windowType() == Qt::Popup))
      QTimer::singleShot(0, window, [this, window] { Drive(window); });
    return false;
  }

private:
  std::string Who() const {
    return ReplayOf.empty() ? "seed " + std::to_string(Seed) : "replay of " + ReplayOf;
  }

  [[noreturn]] void Fail(const std::string &what) {
    std::fflush(stdout);
    std::fprintf(stderr, "monkey: %s, event %ld: %s\n", Who().c_str(), Events, what.c_str());
    std::fprintf(stderr, "monkey: the events so far, which --replay takes:\n");
    WriteLog(stderr);
    std::fflush(stderr);
    WriteLogFile();
    std::_Exit(1);
  }

  void WriteLog(std::FILE *out) const {
    for (std::size_t i = 0; i < Log.size(); ++i)
      std::fprintf(out, "event %zu: %s\n", i + 1, Log[i].c_str());
  }

  void WriteLogFile() const {
    if (LogFile.empty())
      return;
    if (std::FILE *out = std::fopen(LogFile.c_str(), "w")) {
      WriteLog(out);
      std::fclose(out);
    } else {
      std::fprintf(stderr, "monkey: cannot write %s\n", LogFile.c_str());
    }
  }

  void Expect(bool holds, const std::string &what) {
    if (!holds)
      Fail(what);
  }

  // The generator's raw output is the same everywhere; a distribution's
  // mapping of it is not.
  int Pick(int n) { return static_cast<int>(Rng() % static_cast<std::uint64_t>(n)); }
  bool Chance(int percent) { return Pick(100) < percent; }
  std::string PickOf(const std::vector<const char *> &names) { return names[Pick(names.size())]; }
  template <std::size_t N> std::string PickOf(const char *const (&names)[N]) {
    return names[Pick(N)];
  }

  // Runs events in the main window, or in a modal window while it is open.
  void Drive(QWidget *dialog) {
    if (dialog && (dialog->isHidden() || std::count(Driven.begin(), Driven.end(), dialog)))
      return;
    Driven.push_back(dialog);
    for (QWidget *window = dialog ? dialog : ConfuseForm; !window->isHidden();) {
      if (Events < Limit)
        Step();
      else
        WindUp(window);
    }
    Driven.pop_back();
    if (dialog && dialog->windowType() != Qt::Popup)
      Finished = dialog;
  }

  // Closes the window so that the program ends the ordinary way and leak
  // checking sees a clean exit.
  void WindUp(QWidget *window) {
    if (QWidget *popup = QApplication::activePopupWidget())
      popup->close();
    if (auto *picker = qobject_cast<QColorDialog *>(window))
      picker->reject();
    else
      window->close();
    Expect(window->isHidden(), "a window does not close");
  }

  void Step() {
    ++Events;
    const Words event = ReplayOf.empty() ? Next() : Script[Events - 1];
    Log.push_back(Join(event));
    const bool moving = ConfuseForm->Timer1->isEnabled();
    Finished = nullptr;
    Perform(event);
    QCoreApplication::processEvents();
    if (Finished && Finished != EndForm)
      Expect(ConfuseForm->Timer1->isEnabled() == moving,
             "a dialog did not give the motion back as it found it");
    // Only "Replay!" takes the result screen away.
    if (Ended && ConfuseForm->TheEnd->isHidden())
      ++Replays;
    Ended = !ConfuseForm->TheEnd->isHidden();
    Check();
    Record();
  }

  // Draws the next event from the seed.
  Words Next() {
    if (QApplication::activePopupWidget())
      return {"menu", PickOf(MenuKeys)};
    QWidget *modal = QApplication::activeModalWidget();
    if (qobject_cast<QColorDialog *>(modal)) {
      char color[8];
      std::snprintf(color, sizeof color, "#%06x", Pick(1 << 24));
      return {"picker", color, PickOf({"accept", "reject", "escape"})};
    }
    const std::string dialog = modal ? modal->objectName().toStdString() : "";
    const std::string window = modal && Chance(90) ? dialog : "ConfuseForm";
    const int roll = Pick(100);
    if (roll < 20)
      return {"play", std::to_string(1 + Pick(200))};
    if (roll < 30)
      return {"fire", Chance(50) ? "FireButton" : "Fire2Button"};
    if (roll < 40)
      return {"time", std::to_string(1 + Pick(Chance(10) ? 600 : 100))};
    if (roll < 50)
      return Click(window);
    if (roll < 60)
      return Key(window);
    if (roll < 66)
      return Type(window);
    if (roll < 78)
      return modal ? Close(dialog) : Command();
    if (roll < 88)
      return modal ? Click(dialog) : Command();
    return modal ? Key(dialog) : Resize();
  }

  static const WindowParts &PartsOf(const std::string &window) {
    for (const WindowParts &parts : Parts)
      if (window == parts.Window)
        return parts;
    return Parts[0];
  }

  static QWidget *WindowNamed(const std::string &name) {
    for (TForm *form : {static_cast<TForm *>(ConfuseForm), static_cast<TForm *>(AboutForm),
                        static_cast<TForm *>(WhatForm), static_cast<TForm *>(BestForm),
                        static_cast<TForm *>(EndForm), static_cast<TForm *>(ColourForm)})
      if (form->objectName().toStdString() == name)
        return form;
    return ConfuseForm;
  }

  static QWidget *ControlNamed(QWidget *window, const std::string &name) {
    if (name == "-")
      return window;
    QWidget *control = window->findChild<QWidget *>(QString::fromStdString(name));
    return control ? control : window;
  }

  // Where a control lies on the widget that takes its clicks: a graphic
  // control's, a shape's, go to its parent.
  struct Spot {
    QWidget *Host;
    QRect Area;
    bool Hidden;
  };
  static Spot SpotNamed(QWidget *window, const std::string &name) {
    if (name != "-")
      if (auto *graphic = window->findChild<TGraphicControl *>(QString::fromStdString(name)))
        return {graphic->parentWidget(), graphic->geometry(), graphic->isHidden()};
    QWidget *control = ControlNamed(window, name);
    return {control, control->rect(), control->isHidden()};
  }

  Words Click(const std::string &window) {
    QWidget *form = WindowNamed(window);
    std::string name = Chance(10) ? "-" : PickOf(PartsOf(window).Controls);
    if (SpotNamed(form, name).Hidden)
      name = "-";
    const QRect area = SpotNamed(form, name).Area;
    return {"click", window, name, std::to_string(Pick(std::max(1, area.width()))),
            std::to_string(Pick(std::max(1, area.height())))};
  }

  // Quitting and new games are let through only now and then, so that whole
  // games get played between them.
  bool Allowed(const std::string &key) {
    if (key == "Ctrl+Q")
      return Chance(3);
    if (key == "F2")
      return Chance(5);
    return true;
  }

  Words Key(const std::string &window) {
    std::string key = PickOf(Keys);
    while (!Allowed(key))
      key = PickOf(Keys);
    return {"key", window, key};
  }

  Words Type(const std::string &window) {
    const WindowParts &parts = PartsOf(window);
    if (parts.Boxes.empty())
      return Key(window);
    return {"type", window, PickOf(parts.Boxes), PickOf(Texts)};
  }

  // The ways a player closes a dialog: a button of its own, Escape, the
  // close box.
  Words Close(const std::string &dialog) {
    const WindowParts &parts = PartsOf(dialog);
    switch (Pick(3)) {
    case 0:
      if (!parts.Buttons.empty())
        return {"close", dialog, "button", PickOf(parts.Buttons)};
      [[fallthrough]];
    case 1:
      return {"close", dialog, "escape"};
    default:
      return {"close", dialog, "box"};
    }
  }

  Words Command() {
    std::string command = PickOf(Commands);
    while (!Allowed(QKeySequence(ActionNamed(command)->shortcut())
                        .toString(QKeySequence::PortableText)
                        .toStdString()))
      command = PickOf(Commands);
    return {"command", command};
  }

  Words Resize() {
    switch (Pick(6)) {
    case 0:
      return {"window", "maximize"};
    case 1:
      return {"window", "minimize"};
    case 2:
      return {"window", "normal"};
    case 3:
      return {"window", std::to_string(1 + Pick(4000)), std::to_string(1 + Pick(3000))};
    default:
      return {"window", std::to_string(400 + Pick(800)), std::to_string(300 + Pick(600))};
    }
  }

  static QAction *ActionNamed(const std::string &name) {
    return ConfuseForm->findChild<QAction *>(QString::fromStdString(name));
  }

  // Does what an event says, whether drawn now or read from a log.
  void Perform(const Words &e) {
    const std::string &verb = e[0];
    if (verb == "play")
      return Play(Number(e, 1));
    if (verb == "time")
      return Pass(Number(e, 1));
    if (verb == "fire")
      return ClickAt(ControlNamed(ConfuseForm, e.at(1)));
    if (verb == "click") {
      const Spot spot = SpotNamed(WindowNamed(e.at(1)), e.at(2));
      return ClickAt(spot.Host, spot.Area.topLeft() + QPoint(Number(e, 3), Number(e, 4)));
    }
    if (verb == "key")
      return Press(WindowNamed(e.at(1)), e.at(2));
    if (verb == "type")
      return TypeInto(ControlNamed(WindowNamed(e.at(1)), e.at(2)), e.at(3));
    if (verb == "close")
      return CloseBy(WindowNamed(e.at(1)), e.at(2), e.size() > 3 ? e[3] : "");
    if (verb == "command") {
      // A disabled item cannot be chosen.
      QAction *command = ActionNamed(e.at(1));
      if (command->isEnabled())
        command->trigger();
      return;
    }
    if (verb == "window")
      return Reshape(e);
    if (verb == "menu") {
      if (QWidget *popup = QApplication::activePopupWidget())
        Press(popup, e.at(1));
      return;
    }
    if (verb == "picker")
      return AnswerPicker(e);
    Fail("an event the monkey does not know: " + Join(e));
  }

  // A player turns to a window before clicking or typing into it, and the
  // desktop makes it the active one; offscreen nothing else would.
  static void TurnTo(QWidget *window) {
    if (!window->isActiveWindow()) {
      window->activateWindow();
      QCoreApplication::processEvents();
    }
  }

  static void ClickAt(QWidget *target, QPoint at) {
    QWidget *top = target->window();
    TurnTo(top);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, at));
  }
  static void ClickAt(QWidget *target) { ClickAt(target, target->rect().center()); }

  void Press(QWidget *window, const std::string &key) {
    const QKeyCombination combination =
        QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText)[0];
    Expect(combination.key() != Qt::Key_unknown && combination.key() != Qt::Key(0),
           "a key the monkey does not know: " + key);
    if (window->windowType() != Qt::Popup)
      TurnTo(window);
    QTest::keyClick(window->windowHandle(), combination.key(), combination.keyboardModifiers());
  }

  static void TypeInto(QWidget *box, const std::string &text) {
    if (!box->isVisible())
      return;
    ClickAt(box);
    for (const QChar c : QString::fromUtf8(QByteArray::fromPercentEncoding(text.c_str())))
      QTest::keyClick(box->window()->windowHandle(), c.toLatin1());
  }

  void CloseBy(QWidget *dialog, const std::string &way, const std::string &button) {
    if (way == "button")
      ClickAt(ControlNamed(dialog, button));
    else if (way == "escape")
      Press(dialog, "Esc");
    else
      dialog->close();
  }

  static void Reshape(const Words &e) {
    if (e.at(1) == "maximize")
      ConfuseForm->showMaximized();
    else if (e[1] == "minimize")
      ConfuseForm->showMinimized();
    else if (e[1] == "normal")
      ConfuseForm->showNormal();
    else
      ConfuseForm->resize(Number(e, 1), Number(e, 2));
  }

  void AnswerPicker(const Words &e) {
    auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
    if (!picker)
      return;
    picker->setCurrentColor(QColor(QString::fromStdString(e.at(1))));
    if (e.at(2) == "accept")
      picker->accept();
    else if (e[2] == "reject")
      picker->reject();
    else
      Press(picker, "Esc");
  }

  // A player who wants the game to go on: answers the open window the way
  // that leads back to play, or "Replay!" after THE END, takes Pause off,
  // and otherwise lets the ticks run, firing whenever a ball fired now will
  // meet its square.
  void Play(int ticks) {
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *picker = qobject_cast<QColorDialog *>(modal))
      return picker->reject();
    if (modal == WhatForm)
      return Press(WhatForm, "Esc");
    if (modal) {
      const std::vector<const char *> &buttons = PartsOf(modal->objectName().toStdString()).Buttons;
      return ClickAt(ControlNamed(modal, buttons.front()));
    }
    if (!ConfuseForm->TheEnd->isHidden())
      return ClickAt(ConfuseForm->TheEnd);
    if (ConfuseForm->Pause->isChecked())
      return ConfuseForm->Pause->trigger();
    for (int i = 0; i < ticks && ConfuseForm->TheEnd->isHidden(); ++i) {
      if (ConfuseForm->FireButton->isEnabledTo(ConfuseForm) && WillHit(true))
        ClickAt(ConfuseForm->FireButton);
      if (ConfuseForm->Fire2Button->isEnabledTo(ConfuseForm) && WillHit(false))
        ClickAt(ConfuseForm->Fire2Button);
      Pass(1);
    }
  }

  // Follows a ball fired now and its square, as the motion tick moves them,
  // until the ball meets the square or is lost.
  static bool WillHit(bool right) {
    const game::PlayState &s = ConfuseForm->State();
    const TShape *square = right ? ConfuseForm->TargetCube : ConfuseForm->Target2Cube;
    const int height = ConfuseForm->clientHeight();
    const int ball = (height - 1) / 2 - 15;
    int left = right ? 0 : ConfuseForm->clientWidth() - 1;
    int top = square->y();
    int speed = right ? s.TargetSpeed : s.Target2Speed;
    for (;;) {
      if (right ? left + 30 > ConfuseForm->outerWidth() - 125 : left - 30 < 125)
        return false;
      left += right ? 4 : -4;
      if (top > 0 && top + 60 < height - 1) {
        top += speed;
      } else {
        speed = top <= 0 ? std::abs(speed) : -std::abs(speed);
        top += speed;
      }
      const bool facing = right ? left + 30 >= square->x() : left <= square->x() + 60;
      if (facing && ball + 30 >= top && top + 60 >= ball)
        return true;
    }
  }

  // Lets ticks of 15 ms pass as the timers would deliver them, each while it
  // is enabled.
  void Pass(int ticks) {
    Time.Pass(
        long(ticks) * Clock::TickMs,
        [] {
          if (ConfuseForm->Timer2->isEnabled())
            emit ConfuseForm->Timer2->OnTimer();
        },
        [this] {
          if (ConfuseForm->Timer1->isEnabled())
            Tick();
        });
  }

  void Tick() {
    const game::PlayState before = ConfuseForm->State();
    const bool playing = ConfuseForm->TheEnd->isHidden();
    const QSize size(ConfuseForm->clientWidth(), ConfuseForm->clientHeight());
    const int out[2] = {Outside(ConfuseForm->TargetCube), Outside(ConfuseForm->Target2Cube)};
    emit ConfuseForm->Timer1->OnTimer();
    ++TicksRun;
    const game::PlayState &after = ConfuseForm->State();

    HitsSeen += (after.Hits + after.Hits2) - (before.Hits + before.Hits2);
    if (after.Hits != before.Hits)
      Expect(ConfuseForm->HitBox->text() == QString::number(after.Hits),
             "the right hit box does not show the hits");
    if (after.Hits2 != before.Hits2)
      Expect(ConfuseForm->Hit2Box->text() == QString::number(after.Hits2),
             "the left hit box does not show the hits");
    Expect(after.TargetSpeed != 0 && after.Target2Speed != 0, "a square stands still");
    if (after.Hits + after.Hits2 >= 20 && after.Level == 3)
      Expect(!ConfuseForm->Timer1->isEnabled(), "the motion goes on after the end");
    if (playing && !ConfuseForm->TheEnd->isHidden()) {
      ++GamesWon;
      Expect(ConfuseForm->MissedBox->text() == QString::number(after.Missed) &&
                 ConfuseForm->TimeBox->text() == QString::number(after.Seconds),
             "the result screen shows other figures than the game's");
      Missed = ConfuseForm->MissedBox->text();
      Took = ConfuseForm->TimeBox->text();
    }
    // A move may take a square beyond an edge; from there it heads back
    // into the field at every tick, as long as the field can hold it.
    if (size == QSize(ConfuseForm->clientWidth(), ConfuseForm->clientHeight()) &&
        size.height() > 70) {
      Expect(out[0] == 0 || Outside(ConfuseForm->TargetCube) < out[0],
             "the right square is caught beyond an edge");
      Expect(out[1] == 0 || Outside(ConfuseForm->Target2Cube) < out[1],
             "the left square is caught beyond an edge");
    }
  }

  // How far a square stands beyond the top or bottom edge, 0 inside.
  static int Outside(const TShape *square) {
    const int top = square->y();
    const int limit = ConfuseForm->clientHeight() - 1 - 60;
    return top < 0 ? -top : top > limit ? top - limit : 0;
  }

  void Check() {
    const game::PlayState &s = ConfuseForm->State();
    Expect(s.Level >= 1 && s.Level <= 3, "the level left 1 to 3");
    Expect(s.Hits >= 0 && s.Hits2 >= 0 && s.Shots >= 0 && s.Seconds >= 0 && s.Missed >= 0,
           "a counter went negative");
    // One ball in flight per side: its button stays disabled until it is gone.
    Expect(ConfuseForm->Bullet->isHidden() || !ConfuseForm->FireButton->isEnabledTo(ConfuseForm),
           "a second left ball could be fired");
    Expect(ConfuseForm->Bullet2->isHidden() || !ConfuseForm->Fire2Button->isEnabledTo(ConfuseForm),
           "a second right ball could be fired");

    // The motion runs only while nothing holds it: neither Pause, nor the
    // result screen, nor a dialog. The clock stops for Pause alone.
    const bool moving = ConfuseForm->Timer1->isEnabled();
    const bool paused = ConfuseForm->Pause->isChecked();
    const bool ended = !ConfuseForm->TheEnd->isHidden();
    Expect(ConfuseForm->Timer2->isEnabled() == !paused, "the clock disagrees with the Pause mark");
    Expect(!(moving && paused), "the playfield moves while Pause is checked");
    Expect(!(moving && ended), "the playfield moves on the result screen");
    QWidget *modal = QApplication::activeModalWidget();
    if (moving && modal)
      Fail("the playfield moves behind " + modal->objectName().toStdString());
    if (Driven.size() == 1 && !modal)
      Expect(moving == (!paused && !ended), "the playfield stands still with nothing holding it");

    if (ended) {
      Expect(!ConfuseForm->CommandPanel->isEnabledTo(ConfuseForm) &&
                 !ConfuseForm->Command2Panel->isEnabledTo(ConfuseForm),
             "a panel takes input on the result screen");
      Expect(ConfuseForm->color() == clBlack, "the result screen is not black");
      // The end of a game before the monkey's first event has no figures
      // recorded.
      if (!Missed.isNull())
        Expect(ConfuseForm->MissedBox->text() == Missed && ConfuseForm->TimeBox->text() == Took,
               "the result figures changed after the end");
    } else {
      Missed = Took = QString();
    }
  }

  // Folds the event and the state it left into the run's digest, so that
  // two runs with equal summaries went through the same events and states.
  void Record() {
    const game::PlayState &s = ConfuseForm->State();
    std::string state = Log.back();
    for (const int value :
         {s.TargetSpeed, s.Target2Speed, s.Hits, s.Hits2, s.Level, s.Missed, s.Shots, s.Seconds})
      state += " " + std::to_string(value);
    for (const TShape *shape : {ConfuseForm->Bullet, ConfuseForm->Bullet2, ConfuseForm->TargetCube,
                                ConfuseForm->Target2Cube})
      state += " " + std::to_string(shape->x()) + "," + std::to_string(shape->y()) +
               (shape->isHidden() ? "h" : "v");
    state += ConfuseForm->Timer1->isEnabled() ? " 1" : " 0";
    state += ConfuseForm->Timer2->isEnabled() ? "1" : "0";
    state += ConfuseForm->Pause->isChecked() ? "1" : "0";
    state += ConfuseForm->TheEnd->isHidden() ? "0" : "1";
    for (const unsigned char c : state + '\n') {
      Digest ^= c;
      Digest *= 0x100000001b3ULL;
    }
  }

  static inline Monkey *Current = nullptr;
  static inline QtMessageHandler Previous = nullptr;

  std::uint64_t Seed;
  long Limit;
  bool RequireEnd;
  std::string LogFile;
  std::mt19937_64 Rng;
  std::string ReplayOf;
  std::vector<Words> Script;
  std::vector<std::string> Log;
  std::uint64_t Digest = 0xcbf29ce484222325ULL;
  long Events = 0;
  long TicksRun = 0;
  long GamesWon = 0;
  long EndWindows = 0;
  long Replays = 0;
  long HitsSeen = 0;
  long Restarts = 0;
  Clock Time;
  bool MainClosed = false;
  bool Ended = false;
  // The windows whose events are being run, the main window as null first.
  std::vector<QWidget *> Driven;
  QWidget *Finished = nullptr;
  QString Missed;
  QString Took;
};

} // namespace

int main(int argc, char *argv[]) {
  std::uint64_t seed = 1;
  long events = 10000;
  bool requireEnd = false;
  std::string replay;
  std::string log;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--require-end") {
      requireEnd = true;
      continue;
    }
    const char *value = i + 1 < argc ? argv[++i] : "";
    if (option == "--seed") {
      seed = std::strtoull(value, nullptr, 10);
    } else if (option == "--events") {
      events = std::strtol(value, nullptr, 10);
    } else if (option == "--replay") {
      replay = value;
    } else if (option == "--log") {
      log = value;
    } else {
      std::fprintf(stderr, "usage: monkey [--seed N] [--events N] [--require-end] [--replay LOG] "
                           "[--log FILE]\n");
      return 2;
    }
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));

  Monkey monkey(seed, events, requireEnd, log);
  if (!replay.empty() && !monkey.Load(replay)) {
    std::fprintf(stderr, "monkey: cannot read %s\n", replay.c_str());
    return 2;
  }
  monkey.Watch();
  int qtArgc = 1;
  TApplication app(qtArgc, argv);
  StartUp();
  monkey.Attach();
  return monkey.Run();
}
