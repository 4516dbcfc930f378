// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "ThrowingThroughQt.h"
#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Colors.h"
#include "tests/support/QtPrinting.h"

#include <QAbstractEventDispatcher>
#include <QFontInfo>
#include <QImage>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

class MainWindowTest : public WindowsFixture {
protected:
  // Shortcuts fire only in the active window.
  void StartActive() {
    ASSERT_NO_FATAL_FAILURE(Start());
    ConfuseForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ConfuseForm));
  }

  static const game::PlayState &State() { return ConfuseForm->State(); }
  static int TotalHits() { return State().Hits + State().Hits2; }

  // Plays as an eager player would: fires from each side whenever it can,
  // runs the motion, and counts a second every 67 ticks. Returns whether
  // done() came true before the cap.
  static bool PlayUntil(const std::function<bool()> &done, int maxTicks = 100000) {
    for (int tick = 1; tick <= maxTicks; ++tick) {
      ConfuseForm->FireButton->click();
      ConfuseForm->Fire2Button->click();
      ConfuseForm->Timer1Timer();
      if (tick % 67 == 0)
        ConfuseForm->Timer2Timer();
      if (done())
        return true;
    }
    return false;
  }
};

// A way of giving the window a command: a menu item, its shortcut key, ...
struct Command {
  const char *Name;
  void (*Run)();
};
void PrintTo(const Command &c, std::ostream *os) {
  *os << c.Name;
}

// ---------------------------------------------------------------------------
// Layout

// The new game of the opening moves the squares; until then they stand where
// the form description put them.
TEST_F(MainWindowTest, SquaresStandAtTheirDesignedPlacesUntilTheWindowOpens) {
  EXPECT_EQ(ConfuseForm->TargetCube->geometry(), QRect(628, 260, 60, 60));
  EXPECT_EQ(ConfuseForm->Target2Cube->geometry(), QRect(140, 268, 60, 60));
  EXPECT_EQ(ConfuseForm->HitBox->text(), "");
  EXPECT_EQ(ConfuseForm->Hit2Box->text(), "");
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(ConfuseForm->TargetCube->pos(), QPoint(645, 256));
  EXPECT_EQ(ConfuseForm->Target2Cube->pos(), QPoint(130, 256));
}

// The motion runs 66.7 ticks a second and the clock counts seconds: once
// start-up has built the windows the event loop holds one precise timer for
// each, due every 15 and every 1000 ms.
TEST_F(MainWindowTest, TimersRunEvery15MillisecondsAndEverySecondFromTheStart) {
  const auto due = [](TTimer *timer) {
    QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(timer);
    for (QObject *o : timer->findChildren<QObject *>())
      timers << QAbstractEventDispatcher::instance()->registeredTimers(o);
    return timers;
  };
  const struct {
    TTimer *Timer;
    int Ms;
  } timers[] = {{ConfuseForm->Timer1, 15}, {ConfuseForm->Timer2, 1000}};
  for (const auto &t : timers) {
    SCOPED_TRACE(t.Timer->objectName().toStdString());
    const auto registered = due(t.Timer);
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered.front().interval, t.Ms);
    EXPECT_EQ(registered.front().timerType, Qt::PreciseTimer);
  }
}

// ---------------------------------------------------------------------------
// Menu

struct MenuCase {
  const char *Name;
  const char *Caption; // nullptr for a separator
  QKeySequence Key;
  bool Enabled;
  bool Checkable;
};
void PrintTo(const MenuCase &c, std::ostream *os) {
  *os << c.Name;
}

const MenuCase MenuItems[] = {
    {"File1", "&File", {}, true, false},
    {"NewGame1", "&New Game", QKeySequence(Qt::Key_F2), true, false},
    {"BestScores1", "Best &Scores", {}, true, false},
    {"N1", nullptr, {}, true, false},
    {"Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), true, false},
    {"Options1", "&Options", {}, true, false},
    {"Pause", "&Pause", QKeySequence(Qt::Key_F3), true, true},
    {"Changecolours1", "Change colours...", {}, true, false},
    {"N2", nullptr, {}, true, false},
    {"Sound1", "&Sound", {}, false, false},
    {"Level1", "&Level ...", {}, false, false},
    {"Help1", "&Help", {}, true, false},
    {"Whattodo", "What to &do?", QKeySequence(Qt::Key_F1), true, false},
    {"About1", "&About", {}, true, false},
};

// A top-level menu is represented in its parent by its menu action.
QAction *MenuItem(const QString &name) {
  if (auto *menu = ConfuseForm->findChild<QMenu *>(name))
    return menu->menuAction();
  return ConfuseForm->findChild<QAction *>(name);
}

QStringList NamesIn(const QList<QAction *> &actions) {
  QStringList names;
  for (QAction *a : actions)
    names << (a->menu() ? a->menu()->objectName() : a->objectName());
  return names;
}

class MenuLayout : public MainWindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuLayout, ItemHasItsCaptionShortcutAndState) {
  const MenuCase &c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start());
  QAction *item = MenuItem(c.Name);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->isSeparator(), c.Caption == nullptr);
  if (c.Caption) {
    EXPECT_EQ(item->text(), QString::fromUtf8(c.Caption));
  }
  EXPECT_EQ(item->shortcut(), c.Key);
  EXPECT_EQ(item->isEnabled(), c.Enabled);
  EXPECT_EQ(item->isCheckable(), c.Checkable);
  EXPECT_FALSE(item->isChecked());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MenuLayout, ::testing::ValuesIn(MenuItems),
                         CaseName<MenuCase>);

TEST_F(MainWindowTest, MenuBarHoldsFileOptionsAndHelpInThatOrder) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(ConfuseForm->menuBar(), ConfuseForm->MainMenu1);
  EXPECT_TRUE(ConfuseForm->MainMenu1->isVisible());
  EXPECT_EQ(NamesIn(ConfuseForm->MainMenu1->actions()),
            QStringList({"File1", "Options1", "Help1"}));
  EXPECT_EQ(NamesIn(ConfuseForm->File1->actions()),
            QStringList({"NewGame1", "BestScores1", "N1", "Exit1"}));
  EXPECT_EQ(NamesIn(ConfuseForm->Options1->actions()),
            QStringList({"Pause", "Changecolours1", "N2", "Sound1", "Level1"}));
  EXPECT_EQ(NamesIn(ConfuseForm->Help1->actions()), QStringList({"Whattodo", "About1"}));
}

// ---------------------------------------------------------------------------
// Shots and focus

struct SideCase {
  const char *Name;
  const char *Button;
  const char *Ball;
  int StartLeft;
  int Step;
};
void PrintTo(const SideCase &c, std::ostream *os) {
  *os << c.Name;
}

const SideCase Sides[] = {
    {"RightPanel", "FireButton", "Bullet", 0, 4},
    {"LeftPanel", "Fire2Button", "Bullet2", 824, -4},
};

class FireClick : public MainWindowTest, public ::testing::WithParamInterface<SideCase> {};

// A click launches the ball on the middle line; it flies 4 pixels a tick and
// its button stays disabled until the ball is gone.
TEST_P(FireClick, LaunchesTheBallWhichFliesFourPixelsATick) {
  const SideCase &c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start());
  auto *button = ConfuseForm->findChild<TButton *>(c.Button);
  auto *ball = ConfuseForm->findChild<TShape *>(c.Ball);
  ASSERT_TRUE(button && ball);

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(State().Shots, 1);
  EXPECT_FALSE(ball->isHidden());
  EXPECT_EQ(ball->pos(), QPoint(c.StartLeft, (ConfuseForm->clientHeight() - 1) / 2 - 15));
  EXPECT_EQ(ball->y(), 271);
  EXPECT_FALSE(button->isEnabled());

  for (int tick = 1; tick <= 10; ++tick) {
    Ticks(1);
    ASSERT_EQ(ball->pos(), QPoint(c.StartLeft + tick * c.Step, 271)) << "tick " << tick;
    ASSERT_FALSE(button->isEnabled()) << "tick " << tick;
  }
  int ticks = 0;
  while (!ball->isHidden() && ticks++ < 1000) {
    EXPECT_FALSE(button->isEnabled());
    Ticks(1);
  }
  EXPECT_TRUE(ball->isHidden());
  EXPECT_TRUE(button->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FireClick, ::testing::ValuesIn(Sides), CaseName<SideCase>);

const Command FocusedButtonPresses[] = {
    {"Space", [] { QTest::keyClick(ConfuseForm->windowHandle(), Qt::Key_Space); }},
    {"Enter", [] { QTest::keyClick(ConfuseForm->windowHandle(), Qt::Key_Return); }},
    {"MouseClick", [] { QTest::mouseClick(ConfuseForm->FireButton, Qt::LeftButton); }},
};

class FocusedButtonPress : public MainWindowTest, public ::testing::WithParamInterface<Command> {};

// When a shot disables the focused button the focus goes to the window and
// stays there, so keys go nowhere until the player clicks a button again.
TEST_P(FocusedButtonPress, ShotDisablingTheFocusedButtonLeavesFocusOnTheWindow) {
  ASSERT_NO_FATAL_FAILURE(StartActive());
  ASSERT_EQ(QApplication::focusWidget(), ConfuseForm->FireButton);

  GetParam().Run();
  EXPECT_EQ(State().Shots, 1);
  EXPECT_FALSE(ConfuseForm->Bullet->isHidden());
  EXPECT_EQ(ConfuseForm->focusWidget(), ConfuseForm);
  EXPECT_EQ(QApplication::focusWidget(), ConfuseForm);
  EXPECT_NE(ConfuseForm->focusWidget(), ConfuseForm->HitBox);

  int ticks = 0;
  while (!ConfuseForm->FireButton->isEnabled() && ticks++ < 1000)
    Ticks(1);
  ASSERT_TRUE(ConfuseForm->FireButton->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), ConfuseForm);
  QTest::keyClick(ConfuseForm->windowHandle(), Qt::Key_Space);
  EXPECT_EQ(State().Shots, 1);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FocusedButtonPress, ::testing::ValuesIn(FocusedButtonPresses),
                         CaseName<Command>);

// How the player answers "Replay!": by mouse, or by a key on the focused
// button.
const Command ReplayPresses[] = {
    {"MouseClick", [] { QTest::mouseClick(EndForm->Button1, Qt::LeftButton); }},
    {"Space",
     [] {
       EndForm->activateWindow();
       ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == EndForm->Button1; }));
       QTest::keyClick(EndForm->windowHandle(), Qt::Key_Space);
     }},
};

class ReplayInFlight : public MainWindowTest, public ::testing::WithParamInterface<Command> {};

// The right ball still flies when the game ends, so its button stays
// disabled through "Replay!": hiding "THE END .... " must not pass the keys
// on to the next control in tab order, the right hit box.
TEST_P(ReplayInFlight, LeavesTheKeysOnTheWindowAndOutOfTheHitBoxes) {
  ASSERT_NO_FATAL_FAILURE(StartActive());
  ASSERT_TRUE(PlayUntil([] { return !ConfuseForm->TheEnd->isHidden(); }));
  ASSERT_FALSE(ConfuseForm->Bullet->isHidden());
  ASSERT_FALSE(ConfuseForm->FireButton->isEnabled());

  QTimer::singleShot(0, [] {
    ASSERT_TRUE(EndForm->isVisible());
    GetParam().Run();
  });
  QTest::mouseClick(ConfuseForm->TheEnd, Qt::LeftButton);
  ASSERT_TRUE(EndForm->isHidden());
  // As the desktop does when the dialog goes.
  ConfuseForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ConfuseForm));
  ASSERT_FALSE(ConfuseForm->FireButton->isEnabled());
  EXPECT_EQ(ConfuseForm->focusWidget(), ConfuseForm);
  EXPECT_EQ(QApplication::focusWidget(), ConfuseForm);

  QTest::keyClick(ConfuseForm->windowHandle(), Qt::Key_Space);
  QTest::keyClick(ConfuseForm->windowHandle(), Qt::Key_7);
  EXPECT_EQ(ConfuseForm->HitBox->text(), "0");
  EXPECT_EQ(ConfuseForm->Hit2Box->text(), "0");
  EXPECT_EQ(State().Shots, 0);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ReplayInFlight, ::testing::ValuesIn(ReplayPresses),
                         CaseName<Command>);

// ---------------------------------------------------------------------------
// Menu commands

const Command PauseCommands[] = {
    {"MenuItem", [] { ConfuseForm->Pause->trigger(); }},
    {"F3", [] { QTest::keyClick(ConfuseForm, Qt::Key_F3); }},
};

class PauseCommand : public MainWindowTest, public ::testing::WithParamInterface<Command> {};

// Pause stops both the motion and the clock and marks the item; the next
// Pause starts both again and clears the mark.
TEST_P(PauseCommand, StopsBothTimersThenStartsThemAgain) {
  ASSERT_NO_FATAL_FAILURE(StartActive());
  ConfuseForm->Timer1->setEnabled(true);
  ConfuseForm->Timer2->setEnabled(true);

  GetParam().Run();
  EXPECT_FALSE(ConfuseForm->Timer1->isEnabled());
  EXPECT_FALSE(ConfuseForm->Timer2->isEnabled());
  EXPECT_TRUE(ConfuseForm->Pause->isChecked());

  GetParam().Run();
  EXPECT_TRUE(ConfuseForm->Timer1->isEnabled());
  EXPECT_TRUE(ConfuseForm->Timer2->isEnabled());
  EXPECT_FALSE(ConfuseForm->Pause->isChecked());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, PauseCommand, ::testing::ValuesIn(PauseCommands),
                         CaseName<Command>);

const Command NewGameCommands[] = {
    {"MenuItem", [] { ConfuseForm->NewGame1->trigger(); }},
    {"F2", [] { QTest::keyClick(ConfuseForm, Qt::Key_F2); }},
};

class NewGameCommand : public MainWindowTest, public ::testing::WithParamInterface<Command> {};

TEST_P(NewGameCommand, PutsTheSquaresBackAndClearsTheCounters) {
  ASSERT_NO_FATAL_FAILURE(StartActive());
  ASSERT_TRUE(PlayUntil([] { return State().Hits >= 1 && State().Hits2 >= 1; }));
  ConfuseForm->Timer2Timer();
  ASSERT_GT(State().Shots, 0);
  ASSERT_GT(State().Seconds, 0);
  ASSERT_NE(ConfuseForm->TargetCube->pos(), QPoint(645, 256));
  ASSERT_NE(ConfuseForm->Target2Cube->pos(), QPoint(130, 256));

  GetParam().Run();
  EXPECT_EQ(ConfuseForm->TargetCube->pos(), QPoint(645, 256));
  EXPECT_EQ(ConfuseForm->Target2Cube->pos(), QPoint(130, 256));
  EXPECT_EQ(State().Hits, 0);
  EXPECT_EQ(State().Hits2, 0);
  EXPECT_EQ(State().Shots, 0);
  EXPECT_EQ(State().Missed, 0);
  EXPECT_EQ(State().Seconds, 0);
  EXPECT_EQ(State().Level, 1);
  EXPECT_EQ(ConfuseForm->HitBox->text(), "0");
  EXPECT_EQ(ConfuseForm->Hit2Box->text(), "0");
  EXPECT_EQ(ConfuseForm->LevelBox->text(), "1");

  // The squares set off down at their first-level steps.
  Ticks(1);
  EXPECT_EQ(ConfuseForm->TargetCube->y(), 256 + 2);
  EXPECT_EQ(ConfuseForm->Target2Cube->y(), 256 + 3);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, NewGameCommand, ::testing::ValuesIn(NewGameCommands),
                         CaseName<Command>);

const Command ExitCommands[] = {
    {"MenuItem", [] { ConfuseForm->Exit1->trigger(); }},
    {"CtrlQ",
     [] { QTest::keyClick(QApplication::activeWindow(), Qt::Key_Q, Qt::ControlModifier); }},
    {"CloseBox", [] { ConfuseForm->close(); }},
};

class ExitCommand : public MainWindowTest, public ::testing::WithParamInterface<Command> {};

// Closing the main window ends the event loop that Run entered.
TEST_P(ExitCommand, ClosesTheWindowAndEndsRun) {
  bool shown = false;
  bool active = false;
  QTimer::singleShot(0, ConfuseForm, [&] {
    shown = ConfuseForm->isVisible();
    ConfuseForm->activateWindow();
    active = QTest::qWaitForWindowActive(ConfuseForm);
    GetParam().Run();
  });
  // Only there so that a broken exit fails instead of hanging.
  bool stuck = false;
  QTimer backstop;
  backstop.setSingleShot(true);
  QObject::connect(&backstop, &QTimer::timeout, [&] {
    stuck = true;
    QCoreApplication::quit();
  });
  backstop.start(20000);

  Application->Run();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(active);
  EXPECT_FALSE(stuck);
  EXPECT_TRUE(ConfuseForm->isHidden());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ExitCommand, ::testing::ValuesIn(ExitCommands),
                         CaseName<Command>);

// ---------------------------------------------------------------------------
// Result screen

// The result screen disables both panels, so their buttons and boxes take no
// input whatever their own state.
TEST_F(MainWindowTest, ResultScreenShowsTheFiguresAndIgnoresThePanels) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ConfuseForm->Timer1->setEnabled(true);
  ASSERT_TRUE(PlayUntil([] { return TotalHits() >= 20; }));
  ASSERT_EQ(State().Level, 3);
  ASSERT_GT(State().Seconds, 0);

  EXPECT_FALSE(ConfuseForm->Timer1->isEnabled());
  for (TPanel *panel : {ConfuseForm->CommandPanel, ConfuseForm->Command2Panel}) {
    EXPECT_EQ(panel->color(), clWhite) << panel->objectName().toStdString();
    EXPECT_FALSE(panel->isEnabled()) << panel->objectName().toStdString();
  }
  // The white labels vanish on the white panels.
  EXPECT_EQ(ConfuseForm->Label1->palette().color(QPalette::Window), OnScreen(clWhite));
  EXPECT_EQ(ConfuseForm->color(), clBlack);
  EXPECT_FALSE(ConfuseForm->TheEnd->isHidden());
  EXPECT_FALSE(ConfuseForm->MissedBox->isHidden());
  EXPECT_FALSE(ConfuseForm->TimeBox->isHidden());
  // Both buttons pressed at every tick: 257 shots for the 20 hits.
  EXPECT_EQ(State().Shots, 257);
  EXPECT_EQ(TotalHits(), 20);
  EXPECT_EQ(ConfuseForm->MissedBox->text(), "237");
  EXPECT_EQ(ConfuseForm->TimeBox->text(), QString::number(State().Seconds));
  EXPECT_TRUE(ConfuseForm->LevelBox->isHidden());
  EXPECT_TRUE(ConfuseForm->TargetCube->isHidden());
  EXPECT_TRUE(ConfuseForm->Target2Cube->isHidden());

  const QImage picture = ConfuseForm->centralWidget()->grab().toImage();
  EXPECT_EQ(picture.pixelColor(400, 450), OnScreen(clBlack));
  EXPECT_EQ(picture.pixelColor(770, 450), OnScreen(clWhite));

  // The side that hit last has its button enabled in itself; only the panel
  // stands in the way.
  auto ownFlag = [](QWidget *w) { return !w->testAttribute(Qt::WA_ForceDisabled); };
  ASSERT_TRUE(ownFlag(ConfuseForm->FireButton) || ownFlag(ConfuseForm->Fire2Button));
  const int shots = State().Shots;
  QTest::mouseClick(ConfuseForm->FireButton, Qt::LeftButton);
  QTest::mouseClick(ConfuseForm->Fire2Button, Qt::LeftButton);
  EXPECT_EQ(State().Shots, shots);
  const QString hits = ConfuseForm->HitBox->text();
  QTest::mouseClick(ConfuseForm->HitBox, Qt::LeftButton);
  QTest::keyClicks(ConfuseForm->HitBox, "7");
  EXPECT_EQ(ConfuseForm->HitBox->text(), hits);
}

// ---------------------------------------------------------------------------
// Errors

struct ShownMessages {
  QStringList Titles;
  QStringList Texts;
};

// Closes the first boxes message boxes as they come up, keeping what each
// said.
void CloseMessageBoxesWhenShown(ShownMessages &shown, int boxes = 1) {
  auto *poll = new QTimer(ConfuseForm);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown, boxes] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
      return;
    shown.Titles << box->windowTitle();
    shown.Texts << box->text();
    if (shown.Texts.size() == boxes)
      poll->stop();
    box->close();
    ExpectClosed(box, "closing the message box");
  });
  poll->start(1);
}

// An exception escaping a handler is shown under the application's title and
// the program goes on.
TEST_F(MainWindowTest, ExceptionInAButtonHandlerIsShownAndPlayGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QObject::connect(ConfuseForm->FireButton, &QPushButton::clicked, ConfuseForm,
                   [] { throw std::runtime_error("boom"); });
  ShownMessages shown;
  CloseMessageBoxesWhenShown(shown);

  {
    [[maybe_unused]] ThrowingThroughQt throwing;
    QTest::mouseClick(ConfuseForm->FireButton, Qt::LeftButton);
  }
  ASSERT_EQ(shown.Texts, QStringList{"boom"});
  EXPECT_EQ(shown.Titles, QStringList{"Zandoril"});
  EXPECT_EQ(shown.Titles.front(), Application->Title());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(State().Shots, 1);

  QTest::mouseClick(ConfuseForm->Fire2Button, Qt::LeftButton);
  EXPECT_EQ(State().Shots, 2);
  EXPECT_FALSE(ConfuseForm->Bullet2->isHidden());
}

// A timer handler that throws at every tick has each exception shown in turn,
// while the timer goes on ticking and the motion with it.
TEST_F(MainWindowTest, ExceptionInATimerHandlerIsShownAndTheTimerGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Start());
  constexpr int throwing = 3;
  QList<int> tops;
  QObject::connect(ConfuseForm->Timer1, &TTimer::OnTimer, ConfuseForm, [&tops] {
    if (tops.size() < throwing) {
      tops << ConfuseForm->TargetCube->y();
      throw std::runtime_error("boom " + std::to_string(tops.size()));
    }
  });
  ShownMessages shown;
  CloseMessageBoxesWhenShown(shown, throwing);
  ConfuseForm->Timer1->setEnabled(true);

  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.Texts.size() == throwing; }));
  EXPECT_EQ(shown.Texts, QStringList({"boom 1", "boom 2", "boom 3"}));
  EXPECT_EQ(shown.Titles, QStringList(throwing, "Zandoril"));
  // The game's own handler ran in every tick that threw.
  for (int i = 1; i < throwing; ++i)
    EXPECT_NE(tops[i], tops[i - 1]) << "tick " << i + 1;
  const int top = ConfuseForm->TargetCube->y();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ConfuseForm->TargetCube->y() != top; }));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// ---------------------------------------------------------------------------
// Picture

TEST_F(MainWindowTest, OpeningPictureShowsPanelsPlayfieldSquaresAndAFlyingBall) {
  ASSERT_NO_FATAL_FAILURE(Start());

  QImage picture = ConfuseForm->centralWidget()->grab().toImage();
  ASSERT_EQ(picture.size(), QSize(825, 574));
  EXPECT_EQ(picture.pixelColor({60, 450}), OnScreen(clBlack));
  EXPECT_EQ(picture.pixelColor({770, 450}), OnScreen(clBlack));
  EXPECT_EQ(picture.pixelColor({400, 450}), OnScreen(clWhite));
  EXPECT_EQ(picture.pixelColor(ConfuseForm->TargetCube->geometry().center()), OnScreen(clAqua));
  EXPECT_EQ(picture.pixelColor(ConfuseForm->Target2Cube->geometry().center()), OnScreen(clYellow));
  // Rounded corners leave the playfield showing.
  EXPECT_EQ(picture.pixelColor(ConfuseForm->TargetCube->pos()), OnScreen(clWhite));
  EXPECT_EQ(picture.pixelColor(ConfuseForm->Target2Cube->pos()), OnScreen(clWhite));

  // A ball starts under the left panel, which is drawn over it.
  ConfuseForm->FireButton->click();
  picture = ConfuseForm->centralWidget()->grab().toImage();
  EXPECT_EQ(picture.pixelColor(ConfuseForm->Bullet->geometry().center()), OnScreen(clBlack));

  Ticks(75);
  ASSERT_FALSE(ConfuseForm->Bullet->isHidden());
  ASSERT_EQ(ConfuseForm->Bullet->pos(), QPoint(300, 271));
  picture = ConfuseForm->centralWidget()->grab().toImage();
  EXPECT_EQ(picture.pixelColor(ConfuseForm->Bullet->geometry().center()), OnScreen(clRed));
  EXPECT_EQ(picture.pixelColor({315, 271 - 5}), OnScreen(clWhite));
}

// ---------------------------------------------------------------------------
// Resizing

struct SizeCase {
  const char *Name;
  QSize Client;
};
void PrintTo(const SizeCase &c, std::ostream *os) {
  *os << c.Name;
}

const SizeCase Sizes[] = {
    {"Wider", {1025, 574}},
    {"Taller", {825, 800}},
    {"Larger", {1280, 900}},
};

class WindowResize : public MainWindowTest, public ::testing::WithParamInterface<SizeCase> {};

// The rules read the client size afresh, so it must follow the window at
// once, with the panels docked to their edges at full height.
TEST_P(WindowResize, ClientAreaFollowsAndPanelsStayDocked) {
  const QSize client = GetParam().Client;
  ASSERT_NO_FATAL_FAILURE(Start());
  const QSize designed(ConfuseForm->clientWidth(), ConfuseForm->clientHeight());

  for (const QSize size : {client, designed}) {
    ConfuseForm->resize(ConfuseForm->size() + size -
                        QSize(ConfuseForm->clientWidth(), ConfuseForm->clientHeight()));
    EXPECT_EQ(ConfuseForm->clientWidth(), size.width());
    EXPECT_EQ(ConfuseForm->clientHeight(), size.height());
    EXPECT_EQ(ConfuseForm->outerWidth(), size.width() + 6);
    EXPECT_EQ(ConfuseForm->CommandPanel->geometry(),
              QRect(size.width() - 115, 0, 115, size.height()));
    EXPECT_EQ(ConfuseForm->Command2Panel->geometry(), QRect(0, 0, 125, size.height()));

    // A new game places the squares by the size of the moment.
    ConfuseForm->NewGame1->trigger();
    EXPECT_EQ(ConfuseForm->TargetCube->pos(),
              QPoint(size.width() - 180, (size.height() - 1) / 2 - 30));
    EXPECT_EQ(ConfuseForm->Target2Cube->pos(), QPoint(130, (size.height() - 1) / 2 - 30));
  }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, WindowResize, ::testing::ValuesIn(Sizes), CaseName<SizeCase>);

} // namespace
