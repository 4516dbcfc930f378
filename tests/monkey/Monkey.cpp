// A seeded monkey: random clicks, keys, menu commands, typing, dialogs and
// window sizes through the real windows, with runs of motion ticks between,
// checking after every event that the game still holds together.
//
//   monkey --seed N --events N
//
// A failure prints the seed and the event; the same seed replays it.
#include "forms/ChangeColorU.h"
#include "forms/StartUp.h"
#include "forms/ZandorilU.h"
#include "forms/about.h"
#include "forms/bestscore.h"
#include "forms/endofgame.h"
#include "forms/whattodo.h"
#include "vcl/TApplication.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

class Monkey : public QObject {
public:
  Monkey(std::uint64_t seed, long limit) : Seed(seed), Limit(limit), Rng(seed) {}

  // Takes the timers over so the run depends on the seed alone: a tick runs
  // whenever the monkey lets time pass and the timer is enabled.
  void Attach() {
    QObject::disconnect(ConfuseForm->Timer1, &TTimer::OnTimer, ConfuseForm, nullptr);
    QObject::disconnect(ConfuseForm->Timer2, &TTimer::OnTimer, ConfuseForm, nullptr);
    connect(ConfuseForm, &TForm::OnClose, this, [this] { MainClosed = true; });
    for (TForm *dialog : {static_cast<TForm *>(ColourForm), static_cast<TForm *>(AboutForm),
                          static_cast<TForm *>(WhatForm), static_cast<TForm *>(BestForm)})
      dialog->installEventFilter(this);
  }

  // Runs until the events are spent; the main window may be closed and
  // opened again on the way.
  int Run() {
    while (Events < Limit) {
      MainClosed = false;
      ConfuseForm->show();
      QTimer::singleShot(0, this, [this] { Step(); });
      Application->exec();
      if (!MainClosed)
        Fail("the program ended without its window being closed");
      ++Restarts;
    }
    std::printf("monkey: seed %llu, %ld events, %ld ticks, %ld hits, %ld games won, %ld restarts\n",
                static_cast<unsigned long long>(Seed), Events, TicksRun, HitsSeen, GamesWon,
                Restarts);
    return 0;
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType())
      OpenerDepth = Depth;
    else if (event->type() == QEvent::Hide && watched->isWidgetType())
      Closing = true;
    return false;
  }

private:
  [[noreturn]] void Fail(const std::string &what) {
    std::fprintf(stderr, "monkey: seed %llu, event %ld: %s\n",
                 static_cast<unsigned long long>(Seed), Events, what.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }

  void Expect(bool holds, const std::string &what) {
    if (!holds)
      Fail(what);
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng); }
  bool Chance(int percent) { return Pick(100) < percent; }

  void Step() {
    if (ConfuseForm->isHidden())
      return; // closed: Run() opens it again
    // A dialog just closed: wait until the call that opened it has returned,
    // unless a window it left open needs an answer first.
    if (Closing && !QApplication::activeModalWidget()) {
      QTimer::singleShot(1, this, [this] { Step(); });
      return;
    }
    Check();
    if (Events >= Limit) {
      Finish();
      return;
    }
    ++Events;
    const bool moving = ConfuseForm->Timer1->isEnabled();
    const int depth = ++Depth;
    // Queue the next step first: this one may open a modal window and only
    // return when it is closed again.
    QTimer::singleShot(0, this, [this] { Step(); });
    Act();
    if (Closing && OpenerDepth == depth) {
      Closing = false;
      Expect(ConfuseForm->Timer1->isEnabled() == moving,
             "a dialog did not give the motion back as it found it");
    }
    --Depth;
  }

  // Closes whatever is open, then the main window, so the program ends the
  // ordinary way and leak checking sees a clean exit.
  void Finish() {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      modal->close();
      QTimer::singleShot(0, this, [this] { Finish(); });
      return;
    }
    if (QWidget *popup = QApplication::activePopupWidget())
      popup->close();
    ConfuseForm->Close();
  }

  void Act() {
    if (QWidget *popup = QApplication::activePopupWidget())
      return Menu(popup);
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *picker = qobject_cast<QColorDialog *>(modal))
      return Picker(picker);
    if (qobject_cast<QMessageBox *>(modal))
      Fail("an exception escaped a handler");

    QWidget *window = modal && Chance(90) ? modal : ConfuseForm;
    switch (Pick(100) / 10) {
    case 0:
    case 1:
      return Fire();
    case 2:
    case 3:
      return Time();
    case 4:
      return Click(window);
    case 5:
      return Key(window);
    case 6:
      return Type(window);
    case 7:
      return modal ? CloseDialog(modal) : Command();
    case 8:
      return modal ? Click(modal) : Command();
    default:
      return modal ? Key(modal) : Resize();
    }
  }

  void ClickAt(QWidget *target, QPoint at) {
    QWidget *top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, at));
  }

  void Fire() {
    TButton *button = Chance(50) ? ConfuseForm->FireButton : ConfuseForm->Fire2Button;
    ClickAt(button, button->rect().center());
  }

  // Lets up to a second pass: motion ticks every 15 ms, the clock every 1000.
  void Time() {
    const int ticks = 1 + Pick(Chance(10) ? 3000 : 100);
    for (int i = 0; i < ticks; ++i) {
      Clock += 15;
      if (Clock >= 1000) {
        Clock -= 1000;
        if (ConfuseForm->Timer2->isEnabled())
          ConfuseForm->Timer2Timer();
      }
      if (ConfuseForm->Timer1->isEnabled())
        Tick();
    }
  }

  void Click(QWidget *window) {
    const auto children = window->findChildren<QWidget *>();
    QWidget *target = children.isEmpty() || Chance(10) ? window : children[Pick(children.size())];
    if (target->isHidden() || target->window() != window)
      target = window;
    const QRect area = target->rect();
    if (area.isEmpty())
      return;
    ClickAt(target, QPoint(area.left() + Pick(area.width()), area.top() + Pick(area.height())));
  }

  void Key(QWidget *window) {
    static const QKeyCombination keys[] = {
        Qt::Key_F1,          Qt::Key_F2,          Qt::Key_F3,          Qt::Key_Space,
        Qt::Key_Return,      Qt::Key_Escape,      Qt::Key_Tab,         Qt::Key_Backtab,
        Qt::Key_A,           Qt::Key_7,           Qt::Key_Left,        Qt::Key_Down,
        Qt::ALT | Qt::Key_F, Qt::ALT | Qt::Key_O, Qt::ALT | Qt::Key_H, Qt::CTRL | Qt::Key_Q,
    };
    const QKeyCombination key = keys[Pick(std::size(keys))];
    if (!Allowed(key.toCombined()))
      return;
    QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
  }

  // Quitting, new games and pauses are let through only now and then, so
  // that whole games get played between them.
  bool Allowed(int key) {
    switch (key) {
    case (Qt::CTRL | Qt::Key_Q).toCombined():
      return Chance(3);
    case Qt::Key_F2:
      return Chance(5);
    case Qt::Key_F3:
      return Chance(30);
    default:
      return true;
    }
  }

  void Menu(QWidget *popup) {
    static const Qt::Key keys[] = {Qt::Key_Down,   Qt::Key_Up,    Qt::Key_Return,
                                   Qt::Key_Escape, Qt::Key_Right, Qt::Key_P};
    QTest::keyClick(popup->windowHandle(), keys[Pick(std::size(keys))]);
  }

  void Type(QWidget *window) {
    auto boxes = window->findChildren<QLineEdit *>();
    const auto memos = window->findChildren<QPlainTextEdit *>();
    QWidget *box = nullptr;
    if (!memos.isEmpty() && Chance(30))
      box = memos[Pick(memos.size())];
    else if (!boxes.isEmpty())
      box = boxes[Pick(boxes.size())];
    if (!box || !box->isVisible())
      return;
    ClickAt(box, box->rect().center());
    static const char *texts[] = {"7", "-1", "hello", "99999999999", " ", "\t"};
    QTest::keyClicks(box, texts[Pick(std::size(texts))]);
  }

  // The ways a player closes a dialog: its own button, Escape, the close box.
  void CloseDialog(QWidget *modal) {
    switch (Pick(3)) {
    case 0: {
      const auto buttons = modal->findChildren<QPushButton *>();
      if (!buttons.isEmpty()) {
        QPushButton *button = buttons[Pick(buttons.size())];
        ClickAt(button, button->rect().center());
      }
      return;
    }
    case 1:
      QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
      return;
    default:
      modal->close();
      return;
    }
  }

  void Picker(QColorDialog *picker) {
    picker->setCurrentColor(QColor::fromRgb(Pick(1 << 24)));
    switch (Pick(3)) {
    case 0:
      picker->accept();
      return;
    case 1:
      picker->reject();
      return;
    default:
      QTest::keyClick(picker->windowHandle(), Qt::Key_Escape);
      return;
    }
  }

  void Command() {
    QAction *commands[] = {ConfuseForm->NewGame1, ConfuseForm->BestScores1,    ConfuseForm->Exit1,
                           ConfuseForm->Pause,    ConfuseForm->Changecolours1, ConfuseForm->Sound1,
                           ConfuseForm->Level1,   ConfuseForm->Whattodo,       ConfuseForm->About1};
    QAction *command = commands[Pick(std::size(commands))];
    if (!Allowed(command->shortcut()[0].toCombined()))
      return;
    // A disabled item cannot be chosen.
    if (command->isEnabled())
      command->trigger();
  }

  void Resize() {
    switch (Pick(6)) {
    case 0:
      return ConfuseForm->showMaximized();
    case 1:
      return ConfuseForm->showMinimized();
    case 2:
      return ConfuseForm->showNormal();
    case 3:
      return ConfuseForm->resize(1 + Pick(4000), 1 + Pick(3000));
    default:
      return ConfuseForm->resize(400 + Pick(800), 300 + Pick(600));
    }
  }

  void Tick() {
    const game::PlayState before = ConfuseForm->State();
    const QSize size(ConfuseForm->clientWidth(), ConfuseForm->clientHeight());
    const int out[2] = {Outside(ConfuseForm->TargetCube), Outside(ConfuseForm->Target2Cube)};
    ConfuseForm->Timer1Timer();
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
    if (after.Hits + after.Hits2 >= 20 && after.Level == 3) {
      Expect(!ConfuseForm->Timer1->isEnabled(), "the motion goes on after the end");
      if (before.Hits + before.Hits2 < 20)
        ++GamesWon;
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
  int Outside(const TShape *square) const {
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
    Expect(ConfuseForm->Timer2->isEnabled() == !ConfuseForm->Pause->isChecked(),
           "the clock disagrees with the pause mark");
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != EndForm && !qobject_cast<QMessageBox *>(modal))
      Expect(!ConfuseForm->Timer1->isEnabled(), "the playfield moves behind a dialog");
    if (!ConfuseForm->TheEnd->isHidden()) {
      Expect(!ConfuseForm->CommandPanel->isEnabledTo(ConfuseForm) &&
                 !ConfuseForm->Command2Panel->isEnabledTo(ConfuseForm),
             "a panel takes input on the result screen");
      Expect(ConfuseForm->color() == clBlack, "the result screen is not black");
    }
  }

  std::uint64_t Seed;
  long Limit;
  std::mt19937_64 Rng;
  long Events = 0;
  long TicksRun = 0;
  long GamesWon = 0;
  long HitsSeen = 0;
  long Restarts = 0;
  int Clock = 0;
  bool MainClosed = false;
  int Depth = 0;
  int OpenerDepth = 0;
  bool Closing = false;
};

} // namespace

int main(int argc, char *argv[]) {
  std::uint64_t seed = 1;
  long events = 10000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seed")
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (option == "--events")
      events = std::strtol(argv[i + 1], nullptr, 10);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));

  int qtArgc = 1;
  TApplication app(qtArgc, argv);
  StartUp();

  Monkey monkey(seed, events);
  monkey.Attach();
  return monkey.Run();
}
