#include "ThrowingThroughQt.h"
#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Colours.h"
#include "tests/support/QtPrinting.h"

#include <QFontInfo>
#include <QImage>
#include <QMessageBox>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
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

struct ControlCase {
  const char *Name = nullptr;
  const char *Kind = nullptr;
  const char *Parent = nullptr; // nullptr: the window's client area
  QRect Bounds = {};
  const char *Text = nullptr;
  std::optional<TColor> Background = {};
  std::optional<TShape::TShapeType> Shape = {};
  int FontSize = 11;
  bool Bold = false;
  std::optional<TColor> FontColor = {};
  bool Visible = true;
  bool Enabled = true;
  std::optional<bool> ReadOnly = {};
};
void PrintTo(const ControlCase &c, std::ostream *os) {
  *os << c.Name;
}

// The controls as the window opens. The opening new game has already put the
// squares at their starting places and "0" into the hit boxes; labels'
// backgrounds are their parent's colour.
// clang-format off
const ControlCase Controls[] = {
    {.Name = "Bullet", .Kind = "TShape", .Bounds = {136, 227, 30, 30},
     .Background = clRed, .Shape = TShape::stCircle, .Visible = false},
    {.Name = "TargetCube", .Kind = "TShape", .Bounds = {645, 256, 60, 60},
     .Background = clAqua, .Shape = TShape::stRoundSquare},
    {.Name = "Target2Cube", .Kind = "TShape", .Bounds = {130, 256, 60, 60},
     .Background = clYellow, .Shape = TShape::stRoundRect},
    {.Name = "Bullet2", .Kind = "TShape", .Bounds = {648, 188, 30, 30},
     .Background = clRed, .Shape = TShape::stCircle, .Visible = false},
    {.Name = "Label3", .Kind = "TLabel", .Bounds = {352, 12, 43, 16}, .Text = "Level:",
     .Background = clWhite, .FontSize = 15, .Bold = true, .FontColor = clBlack},
    {.Name = "Label4", .Kind = "TLabel", .Bounds = {288, 48, 103, 16}, .Text = "You've missed",
     .Background = clWhite, .FontSize = 15, .Bold = true, .FontColor = clWhite},
    {.Name = "Label5", .Kind = "TLabel", .Bounds = {444, 48, 38, 16}, .Text = "times",
     .Background = clWhite, .FontSize = 15, .Bold = true, .FontColor = clWhite},
    {.Name = "Label6", .Kind = "TLabel", .Bounds = {288, 84, 103, 16}, .Text = "And it took you",
     .Background = clWhite, .FontSize = 15, .Bold = true, .FontColor = clWhite},
    {.Name = "Label7", .Kind = "TLabel", .Bounds = {456, 84, 117, 16}, .Text = "seconds to finish",
     .Background = clWhite, .FontSize = 15, .Bold = true, .FontColor = clWhite},
    {.Name = "CommandPanel", .Kind = "TPanel", .Bounds = {710, 0, 115, 574},
     .Background = clBlack},
    {.Name = "Label1", .Kind = "TLabel", .Parent = "CommandPanel", .Bounds = {20, 20, 77, 16},
     .Text = "hit squares", .Background = clBlack, .FontSize = 13, .Bold = true,
     .FontColor = clWhite},
    {.Name = "FireButton", .Kind = "TButton", .Parent = "CommandPanel",
     .Bounds = {20, 280, 75, 25}, .Text = "Fire!"},
    {.Name = "HitBox", .Kind = "TEdit", .Parent = "CommandPanel", .Bounds = {36, 40, 37, 21},
     .Text = "0", .Background = clWindow, .ReadOnly = false},
    {.Name = "Command2Panel", .Kind = "TPanel", .Bounds = {0, 0, 125, 574},
     .Background = clBlack},
    {.Name = "Label2", .Kind = "TLabel", .Parent = "Command2Panel", .Bounds = {24, 20, 77, 16},
     .Text = "hit squares", .Background = clBlack, .FontSize = 13, .Bold = true,
     .FontColor = clWhite},
    {.Name = "Fire2Button", .Kind = "TButton", .Parent = "Command2Panel",
     .Bounds = {24, 280, 75, 25}, .Text = "Fire!"},
    {.Name = "Hit2Box", .Kind = "TEdit", .Parent = "Command2Panel", .Bounds = {40, 40, 41, 21},
     .Text = "0", .Background = clWindow, .ReadOnly = false},
    {.Name = "LevelBox", .Kind = "TEdit", .Bounds = {396, 0, 29, 32}, .Text = "1",
     .Background = clWindow, .FontSize = 19, .Bold = true, .ReadOnly = true},
    {.Name = "TheEnd", .Kind = "TButton", .Bounds = {264, 256, 273, 65}, .Text = "THE END .... ",
     .FontSize = 19, .Visible = false},
    {.Name = "MissedBox", .Kind = "TEdit", .Bounds = {396, 40, 41, 28}, .Text = "",
     .Background = clWindow, .FontSize = 16, .Bold = true, .Visible = false, .ReadOnly = true},
    {.Name = "TimeBox", .Kind = "TEdit", .Bounds = {396, 80, 57, 28}, .Text = "",
     .Background = clWindow, .FontSize = 16, .Bold = true, .Visible = false, .ReadOnly = true},
};
// clang-format on

class ControlLayout : public MainWindowTest, public ::testing::WithParamInterface<ControlCase> {};

QString TextOf(QWidget *w) {
  if (auto *label = qobject_cast<QLabel *>(w))
    return label->text();
  if (auto *button = qobject_cast<QAbstractButton *>(w))
    return button->text();
  if (auto *edit = qobject_cast<QLineEdit *>(w))
    return edit->text();
  return {};
}

// The background a control is set to must also be the one it paints with.
void ExpectBackground(QWidget *w, TColor expected) {
  if (auto *shape = qobject_cast<TShape *>(w)) {
    EXPECT_EQ(shape->brushColor(), expected);
  } else if (auto *panel = qobject_cast<TPanel *>(w)) {
    EXPECT_EQ(panel->color(), expected);
    EXPECT_EQ(panel->palette().color(QPalette::Window), OnScreen(expected));
    EXPECT_TRUE(panel->autoFillBackground());
  } else if (auto *edit = qobject_cast<TEdit *>(w)) {
    EXPECT_EQ(edit->color(), expected);
    EXPECT_EQ(edit->palette().color(QPalette::Base), OnScreen(expected));
  } else {
    EXPECT_EQ(w->palette().color(QPalette::Window), OnScreen(expected));
  }
}

TEST_P(ControlLayout, MatchesTheFormDescriptionWhenTheWindowOpens) {
  const ControlCase &c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start());
  auto *w = ConfuseForm->findChild<QWidget *>(c.Name);
  ASSERT_NE(w, nullptr);

  EXPECT_STREQ(w->metaObject()->className(), c.Kind);
  QWidget *parent =
      c.Parent ? ConfuseForm->findChild<QWidget *>(c.Parent) : ConfuseForm->centralWidget();
  EXPECT_EQ(w->parentWidget(), parent);

  // Labels fit their text, which the stand-in font draws a little differently.
  if (qobject_cast<TLabel *>(w)) {
    EXPECT_EQ(w->pos(), c.Bounds.topLeft());
    EXPECT_LE(std::abs(w->width() - c.Bounds.width()), 10) << w->width();
    EXPECT_LE(std::abs(w->height() - c.Bounds.height()), 2) << w->height();
  } else {
    EXPECT_EQ(w->geometry(), c.Bounds);
  }

  if (c.Text) {
    EXPECT_EQ(TextOf(w), QString::fromUtf8(c.Text));
  }
  if (c.Background) {
    ExpectBackground(w, *c.Background);
  }
  if (c.Shape) {
    EXPECT_EQ(qobject_cast<TShape *>(w)->shape(), *c.Shape);
  }

  EXPECT_EQ(QFontInfo(w->font()).family(), "Liberation Sans");
  EXPECT_EQ(w->font().pixelSize(), c.FontSize);
  EXPECT_EQ(w->font().bold(), c.Bold);
  if (c.FontColor) {
    EXPECT_EQ(w->palette().color(QPalette::WindowText), OnScreen(*c.FontColor));
  }

  EXPECT_EQ(!w->isHidden(), c.Visible);
  EXPECT_EQ(w->isEnabled(), c.Enabled);
  if (c.ReadOnly) {
    EXPECT_EQ(qobject_cast<QLineEdit *>(w)->isReadOnly(), *c.ReadOnly);
  }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ControlLayout, ::testing::ValuesIn(Controls),
                         CaseName<ControlCase>);

// Nothing in the client area beyond the controls of the table.
TEST_F(MainWindowTest, ClientAreaHoldsExactlyTheDesignedControls) {
  QStringList expected;
  for (const ControlCase &c : Controls)
    expected << c.Name;
  QStringList found;
  for (QWidget *w : ConfuseForm->centralWidget()->findChildren<QWidget *>())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
      found << w->objectName();
  expected.sort();
  found.sort();
  EXPECT_EQ(found, expected);
}

TEST_F(MainWindowTest, WindowHasItsCaptionClientSizeColourAndFont) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(ConfuseForm->windowTitle(), "Shoot the squares!");
  EXPECT_EQ(ConfuseForm->clientWidth(), 825);
  EXPECT_EQ(ConfuseForm->clientHeight(), 574);
  EXPECT_EQ(ConfuseForm->centralWidget()->size(), QSize(825, 574));
  EXPECT_EQ(ConfuseForm->outerWidth(), 825 + 6);
  EXPECT_EQ(ConfuseForm->color(), clWhite);
  EXPECT_EQ(ConfuseForm->centralWidget()->palette().color(QPalette::Window), Qt::white);
  EXPECT_EQ(ConfuseForm->font().family(), "MS Sans Serif");
  EXPECT_EQ(QFontInfo(ConfuseForm->font()).family(), "Liberation Sans");
  EXPECT_EQ(ConfuseForm->font().pixelSize(), 11);
  EXPECT_FALSE(ConfuseForm->font().bold());
}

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

TEST_F(MainWindowTest, TimersRunEvery15MillisecondsAndEverySecondFromTheStart) {
  EXPECT_EQ(ConfuseForm->Timer1->interval(), 15);
  EXPECT_TRUE(ConfuseForm->Timer1->isEnabled());
  EXPECT_EQ(ConfuseForm->Timer2->interval(), 1000);
  EXPECT_TRUE(ConfuseForm->Timer2->isEnabled());
}

// Tab runs through the right panel, the left panel, then the displays.
TEST_F(MainWindowTest, TabOrderGoesRightPanelLeftPanelThenDisplays) {
  const QStringList order = {"FireButton", "HitBox", "Fire2Button", "Hit2Box",
                             "LevelBox",   "TheEnd", "MissedBox",   "TimeBox"};
  QStringList found;
  QWidget *w = ConfuseForm->FireButton;
  do {
    if (order.contains(w->objectName()))
      found << w->objectName();
    w = w->nextInFocusChain();
  } while (w != ConfuseForm->FireButton);
  EXPECT_EQ(found, order);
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

// The right panel's button is the first in tab order that takes the focus.
TEST_F(MainWindowTest, OpensWithTheFocusOnTheRightPanelsFireButton) {
  ASSERT_NO_FATAL_FAILURE(StartActive());
  EXPECT_EQ(ConfuseForm->focusWidget(), ConfuseForm->FireButton);
  EXPECT_EQ(QApplication::focusWidget(), ConfuseForm->FireButton);
}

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
  EXPECT_EQ(ConfuseForm->Label1->palette().color(QPalette::Window), Qt::white);
  EXPECT_EQ(ConfuseForm->color(), clBlack);
  EXPECT_FALSE(ConfuseForm->TheEnd->isHidden());
  EXPECT_FALSE(ConfuseForm->MissedBox->isHidden());
  EXPECT_FALSE(ConfuseForm->TimeBox->isHidden());
  EXPECT_EQ(ConfuseForm->MissedBox->text(), QString::number(State().Shots - TotalHits()));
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

struct ShownMessage {
  QString Title;
  QString Text;
  bool Closed = false;
};

// Closes the first message box that comes up, keeping what it said.
void CloseMessageBoxWhenShown(ShownMessage &shown) {
  auto *poll = new QTimer(ConfuseForm);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
      return;
    shown.Title = box->windowTitle();
    shown.Text = box->text();
    shown.Closed = true;
    poll->stop();
    box->close();
  });
  poll->start(1);
}

// An exception escaping a handler is shown under the application's title and
// the program goes on.
TEST_F(MainWindowTest, ExceptionInAButtonHandlerIsShownAndPlayGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QObject::connect(ConfuseForm->FireButton, &QPushButton::clicked, ConfuseForm,
                   [] { throw std::runtime_error("boom"); });
  ShownMessage shown;
  CloseMessageBoxWhenShown(shown);

  {
    [[maybe_unused]] ThrowingThroughQt throwing;
    QTest::mouseClick(ConfuseForm->FireButton, Qt::LeftButton);
  }
  ASSERT_TRUE(shown.Closed);
  EXPECT_EQ(shown.Title, "Zandoril");
  EXPECT_EQ(shown.Title, Application->Title());
  EXPECT_EQ(shown.Text, "boom");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(State().Shots, 1);

  QTest::mouseClick(ConfuseForm->Fire2Button, Qt::LeftButton);
  EXPECT_EQ(State().Shots, 2);
  EXPECT_FALSE(ConfuseForm->Bullet2->isHidden());
}

TEST_F(MainWindowTest, ExceptionInATimerHandlerIsShownAndTheTimerGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Start());
  int events = 0;
  QObject::connect(ConfuseForm->Timer1, &TTimer::OnTimer, ConfuseForm, [&events] {
    if (++events == 1)
      throw std::runtime_error("boom");
  });
  ShownMessage shown;
  CloseMessageBoxWhenShown(shown);
  ConfuseForm->Timer1->setEnabled(true);

  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.Closed; }));
  EXPECT_EQ(shown.Title, "Zandoril");
  EXPECT_EQ(shown.Text, "boom");
  const int top = ConfuseForm->TargetCube->y();
  const int seen = events;
  ASSERT_TRUE(QTest::qWaitFor([&] { return events > seen + 1; }));
  EXPECT_NE(ConfuseForm->TargetCube->y(), top);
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
