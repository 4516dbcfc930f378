// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Colors.h"
#include "tests/support/EnumName.h"
#include "tests/support/QtPrinting.h"

#include <QColorDialog>
#include <QScreen>
#include <QTextBlock>
#include <QWindow>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A colour as the picker offers it and as the game keeps it, 0x00BBGGRR,
// both written out rather than converted by the component layer.
struct Shade {
  QColor Rgb;
  TColor Bgr;
};

// Timer1, Timer2 and the Pause mark: everything a dialog may disturb.
using Motion = std::tuple<bool, bool, bool>;
Motion MotionNow() {
  return {ConfuseForm->Timer1->isEnabled(), ConfuseForm->Timer2->isEnabled(),
          ConfuseForm->Pause->isChecked()};
}

auto Counters(const game::PlayState &s) {
  return std::tuple(s.TargetSpeed, s.Target2Speed, s.Hits, s.Hits2, s.Level, s.Missed, s.Shots,
                    s.Seconds);
}

// A menu command that opens a dialog, and how the dialog closes by itself.
struct Dialog {
  const char *Name;
  QAction *(*Item)();
  TForm *(*Window)();
  QAbstractButton *(*Button)(); // null when the window has no button of its own
  int Key = 0;                  // its shortcut, if any
};

const Dialog Dialogs[] = {
    {"About", [] { return ConfuseForm->About1; }, The<AboutForm>,
     []() -> QAbstractButton * { return AboutForm->Button1; }},
    {"BestScores", [] { return ConfuseForm->BestScores1; }, The<BestForm>,
     []() -> QAbstractButton * { return BestForm->OKButton; }},
    {"ChangeColours", [] { return ConfuseForm->Changecolours1; }, The<ColourForm>,
     []() -> QAbstractButton * { return ColourForm->Button1; }},
    {"WhatToDo", [] { return ConfuseForm->Whattodo; }, The<WhatForm>, nullptr, Qt::Key_F1},
};

NAMED_ENUM(Way, OwnButton, Close, Escape, CloseBoxOrAltF4)

// Closes a modal form the way the player would. The close box, the system
// menu and Alt+F4 all reach the window as the window system's close request.
void CloseBy(Way way, TForm *form, QAbstractButton *button) {
  switch (way) {
  case Way::OwnButton:
    QTest::mouseClick(button, Qt::LeftButton);
    break;
  case Way::Close:
    form->close();
    break;
  case Way::Escape: {
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != form)
      target = form;
    QTest::keyClick(target, Qt::Key_Escape);
    break;
  }
  case Way::CloseBoxOrAltF4:
    form->windowHandle()->close();
    break;
  }
  ExpectClosed(form, Name(way));
}

NAMED_ENUM(Before, Moving, Paused, ResultScreen)

class DialogsTest : public WindowsFixture {
protected:
  // The running game as start-up leaves it, both timers on.
  void Run() {
    ASSERT_NO_FATAL_FAILURE(Start());
    ConfuseForm->Timer1->setEnabled(true);
    ConfuseForm->Timer2->setEnabled(true);
  }

  void Enter(Before state) {
    ASSERT_NO_FATAL_FAILURE(Run());
    if (state == Before::Paused)
      ConfuseForm->Pause->trigger();
    if (state == Before::ResultScreen) {
      ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    }
  }

  // Opens the colour window from the menu, runs steps while it is up and
  // closes it with its own button.
  static void InColorWindow(const std::function<void()> &steps) {
    WhenModal([steps](QWidget *) {
      steps();
      QTest::mouseClick(ColourForm->Button1, Qt::LeftButton);
    });
    ConfuseForm->Changecolours1->trigger();
  }

  // Clicks a colour button, sets pick in the picker and confirms or cancels.
  // Returns the colour the picker opened with.
  static QColor Pick(QAbstractButton *button, const QColor &pick, bool confirm) {
    QColor shown;
    WhenModal([&](QWidget *modal) {
      auto *picker = qobject_cast<QColorDialog *>(modal);
      if (!picker) {
        ADD_FAILURE() << "no colour picker came up";
        modal->hide();
        return;
      }
      shown = picker->currentColor();
      picker->setCurrentColor(pick);
      if (confirm)
        picker->accept();
      else
        picker->reject();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return shown;
  }
};

// ---------------------------------------------------------------------------
// Opening a dialog

// A dialog opened from its menu item, or by its shortcut key.
struct Opening {
  Dialog Of;
  bool ByKey;
};
std::string Name(const Opening &o) {
  return std::string(o.Of.Name) + (o.ByKey ? "_Key" : "");
}
void PrintTo(const Opening &o, std::ostream *os) {
  *os << o.Of.Name << (o.ByKey ? " by its key" : "");
}

std::vector<Opening> EveryOpening() {
  std::vector<Opening> all;
  for (const Dialog &d : Dialogs) {
    all.push_back({d, false});
    if (d.Key)
      all.push_back({d, true});
  }
  return all;
}

class MenuCommand : public DialogsTest, public ::testing::WithParamInterface<Opening> {};

// The playfield stands still while a dialog is up; the clock goes on.
TEST_P(MenuCommand, OpensItsWindowModallyWithOnlyTheMotionStopped) {
  ASSERT_NO_FATAL_FAILURE(Run());
  ConfuseForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ConfuseForm));
  TForm *window = GetParam().Of.Window();
  QWidget *modal = nullptr;
  bool shown = false;
  Motion during;
  WhenModal([&](QWidget *m) {
    modal = m;
    shown = window->isVisible();
    during = MotionNow();
    window->close();
  });
  if (GetParam().ByKey)
    QTest::keyClick(ConfuseForm, Qt::Key(GetParam().Of.Key));
  else
    GetParam().Of.Item()->trigger();
  EXPECT_EQ(modal, window);
  EXPECT_TRUE(shown);
  EXPECT_EQ(during, Motion(false, true, false));
  EXPECT_TRUE(window->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MenuCommand, ::testing::ValuesIn(EveryOpening()),
                         CaseName<Opening>);

// ---------------------------------------------------------------------------
// Closing a dialog

struct Closing {
  Dialog Of;
  Way By;
};
std::string Name(const Closing &c) {
  return std::string(c.Of.Name) + "_" + Name(c.By);
}
void PrintTo(const Closing &c, std::ostream *os) {
  *os << c.Of.Name << " by " << Name(c.By);
}

std::vector<Closing> EveryWayOfClosing() {
  std::vector<Closing> all;
  for (const Dialog &d : Dialogs)
    for (Way way : {Way::OwnButton, Way::Close, Way::Escape, Way::CloseBoxOrAltF4})
      if (way != Way::OwnButton || d.Button)
        all.push_back({d, way});
  return all;
}

class DialogClosing : public DialogsTest,
                      public ::testing::WithParamInterface<std::tuple<Closing, Before>> {};

// However a dialog is closed, the motion, the clock and the Pause mark are
// as they were before it opened.
TEST_P(DialogClosing, GivesTheMotionBackAsItFoundIt) {
  const auto &[closing, state] = GetParam();
  ASSERT_NO_FATAL_FAILURE(Enter(state));
  const Motion before = MotionNow();
  TForm *window = closing.Of.Window();
  Motion during;
  WhenModal([&](QWidget *) {
    during = MotionNow();
    CloseBy(closing.By, window,
            closing.Of.Button ? closing.Of.Button() : static_cast<QAbstractButton *>(nullptr));
  });
  closing.Of.Item()->trigger();
  EXPECT_EQ(during, Motion(false, std::get<1>(before), std::get<2>(before)));
  EXPECT_EQ(MotionNow(), before);
  EXPECT_TRUE(window->isHidden());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(ConfuseForm->TheEnd->isVisible(), state == Before::ResultScreen);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogClosing,
                         ::testing::Combine(::testing::ValuesIn(EveryWayOfClosing()),
                                            ::testing::Values(Before::Moving, Before::Paused,
                                                              Before::ResultScreen)),
                         CaseName<DialogClosing::ParamType>);

// ---------------------------------------------------------------------------
// Colour window

struct ColorButton {
  const char *Name;
  TButton *(*Button)();
  TShape *(*Shape)();
  TEdit *(*Swatch)();
  TColor Designed;
};
void PrintTo(const ColorButton &b, std::ostream *os) {
  *os << b.Name;
}

const ColorButton ColorButtons[] = {
    {"LeftSquare", [] { return ColourForm->LSButton; }, [] { return ConfuseForm->Target2Cube; },
     [] { return ColourForm->Edit1; }, clYellow},
    {"RightSquare", [] { return ColourForm->RSButton; }, [] { return ConfuseForm->TargetCube; },
     [] { return ColourForm->Edit2; }, clAqua},
    {"LeftBullet", [] { return ColourForm->LBButton; }, [] { return ConfuseForm->Bullet; },
     [] { return ColourForm->Edit3; }, clRed},
    {"RightBullet", [] { return ColourForm->RBButton; }, [] { return ConfuseForm->Bullet2; },
     [] { return ColourForm->Edit4; }, clRed},
};

// Fill and swatch of every row, in table order.
std::vector<TColor> ShapeAndSwatchColors() {
  std::vector<TColor> all;
  for (const ColorButton &b : ColorButtons) {
    all.push_back(b.Shape()->brushColor());
    all.push_back(b.Swatch()->color());
  }
  return all;
}

std::size_t RowOf(const ColorButton &b) {
  std::size_t row = 0;
  while (ColorButtons[row].Button != b.Button)
    ++row;
  return row;
}

class ColorButtonTest : public DialogsTest, public ::testing::WithParamInterface<ColorButton> {};

TEST_P(ColorButtonTest, SwatchStartsWithItsShapesDesignedColor) {
  EXPECT_EQ(GetParam().Swatch()->color(), GetParam().Designed);
  EXPECT_EQ(GetParam().Shape()->brushColor(), GetParam().Designed);
}

TEST_P(ColorButtonTest, ConfirmingPaintsItsShapeAndItsSwatch) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const Shade chosen{QColor(0x12, 0x9A, 0xE4), TColor(0xE49A12)};
  std::vector<TColor> expected = ShapeAndSwatchColors();
  expected[2 * RowOf(GetParam())] = chosen.Bgr;
  expected[2 * RowOf(GetParam()) + 1] = chosen.Bgr;
  InColorWindow([&] { Pick(GetParam().Button(), chosen.Rgb, true); });
  EXPECT_EQ(ShapeAndSwatchColors(), expected);
  EXPECT_EQ(ColourForm->ColorDialog->color(), chosen.Bgr);
  // And on the screen, the very colour the picker gave.
  EXPECT_EQ(PaintedAtCentre(GetParam().Shape()), chosen.Rgb);
  EXPECT_EQ(GetParam().Swatch()->palette().color(QPalette::Base), chosen.Rgb);
}

// Cancel means cancel: neither the black the picker starts with nor a colour
// confirmed earlier through another button is applied.
TEST_P(ColorButtonTest, CancellingThePickerChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const ColorButton &other = ColorButtons[(RowOf(GetParam()) + 1) % std::size(ColorButtons)];
  const Shade confirmed{QColor(0x40, 0x80, 0x20), TColor(0x208040)};
  const QColor shownOnCancel(0xC8, 0x10, 0x64);
  InColorWindow([&] {
    const std::vector<TColor> untouched = ShapeAndSwatchColors();
    Pick(GetParam().Button(), shownOnCancel, false);
    EXPECT_EQ(ShapeAndSwatchColors(), untouched) << "on the first use";
    EXPECT_EQ(ColourForm->ColorDialog->color(), clBlack);

    Pick(other.Button(), confirmed.Rgb, true);
    const std::vector<TColor> afterConfirm = ShapeAndSwatchColors();
    Pick(GetParam().Button(), shownOnCancel, false);
    EXPECT_EQ(ShapeAndSwatchColors(), afterConfirm) << "after a colour was confirmed";
    EXPECT_EQ(ColourForm->ColorDialog->color(), confirmed.Bgr);
  });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ColorButtonTest, ::testing::ValuesIn(ColorButtons),
                         CaseName<ColorButton>);

// One picker serves all four buttons: each opens with the colour last
// confirmed through any of them, black before the first.
TEST_F(DialogsTest, PickerStartsBlackAndIsSharedByTheFourButtons) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(ColourForm->ColorDialog->color(), clBlack);
  const Shade picks[] = {{QColor(0x30, 0xA0, 0x50), TColor(0x50A030)},
                         {QColor(0x50, 0x80, 0x90), TColor(0x908050)},
                         {QColor(0x70, 0x60, 0xD0), TColor(0xD06070)},
                         {QColor(0x90, 0x40, 0xF0), TColor(0xF04090)}};
  static_assert(std::size(picks) == std::size(ColorButtons));
  InColorWindow([&] {
    QColor last = OnScreen(clBlack);
    for (std::size_t row = 0; row < std::size(ColorButtons); ++row) {
      const ColorButton &b = ColorButtons[row];
      EXPECT_EQ(Pick(b.Button(), picks[row].Rgb, true), last) << b.Name;
      EXPECT_EQ(ColourForm->ColorDialog->color(), picks[row].Bgr) << b.Name;
      last = picks[row].Rgb;
    }
  });
}

struct Square {
  const char *Name;
  TButton *(*Button)();
  TShape *(*Shape)();
  TButton *(*Fire)(); // the "Fire!" button that shoots at it
  TColor Designed;
};
void PrintTo(const Square &s, std::ostream *os) {
  *os << s.Name;
}

class SquareColor : public DialogsTest, public ::testing::WithParamInterface<Square> {};

// The rules repaint a square from its swatch at a bounce and at a shot;
// Replay paints the designed colour until then.
TEST_P(SquareColor, ComesBackAtTheNextBounceAndShotAfterReplay) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const Square &sq = GetParam();
  const Shade chosen{QColor(0x5A, 0x21, 0xB7), TColor(0xB7215A)};
  InColorWindow([&] { Pick(sq.Button(), chosen.Rgb, true); });
  ASSERT_EQ(sq.Shape()->brushColor(), chosen.Bgr);

  ConfuseForm->Replay();
  EXPECT_EQ(sq.Shape()->brushColor(), sq.Designed);
  int top = sq.Shape()->y();
  for (int tick = 0; tick < 2000 && sq.Shape()->brushColor() == sq.Designed; ++tick) {
    top = sq.Shape()->y();
    Ticks(1);
  }
  EXPECT_EQ(sq.Shape()->brushColor(), chosen.Bgr);
  EXPECT_TRUE(top <= 0 || top + 60 >= ConfuseForm->clientHeight() - 1)
      << "repainted at Top " << top << ", away from an edge";

  ConfuseForm->Replay();
  EXPECT_EQ(sq.Shape()->brushColor(), sq.Designed);
  QTest::mouseClick(sq.Fire(), Qt::LeftButton);
  EXPECT_EQ(sq.Shape()->brushColor(), chosen.Bgr);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, SquareColor,
    ::testing::Values(Square{"RightSquare", [] { return ColourForm->RSButton; },
                             [] { return ConfuseForm->TargetCube; },
                             [] { return ConfuseForm->FireButton; }, clAqua},
                      Square{"LeftSquare", [] { return ColourForm->LSButton; },
                             [] { return ConfuseForm->Target2Cube; },
                             [] { return ConfuseForm->Fire2Button; }, clYellow}),
    CaseName<Square>);

// No rule ever repaints a ball: not a shot, a hit, a miss, Replay or a new game.
TEST_F(DialogsTest, ABallKeepsItsNewColor) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const Shade left{QColor(0x11, 0x77, 0x33), TColor(0x337711)};
  const Shade right{QColor(0x99, 0x22, 0xCC), TColor(0xCC2299)};
  InColorWindow([&] {
    Pick(ColourForm->LBButton, left.Rgb, true);
    Pick(ColourForm->RBButton, right.Rgb, true);
  });
  for (int round = 0; round < 2; ++round) {
    ConfuseForm->FireButton->click();
    ConfuseForm->Fire2Button->click();
    Ticks(400);
    ConfuseForm->Replay();
    ConfuseForm->NewGame1->trigger();
  }
  EXPECT_EQ(ConfuseForm->Bullet->brushColor(), left.Bgr);
  EXPECT_EQ(ConfuseForm->Bullet2->brushColor(), right.Bgr);
}

// ---------------------------------------------------------------------------
// End window

class EndDialogTest : public DialogsTest {
protected:
  void SetUp() override {
    DialogsTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Enter(Before::ResultScreen));
  }

  // Clicks "THE END .... " and runs action, which closes the window it opens.
  static QWidget *ClickTheEnd(const std::function<void()> &action) {
    QWidget *modal = nullptr;
    WhenModal([&](QWidget *m) {
      modal = m;
      action();
    });
    QTest::mouseClick(ConfuseForm->TheEnd, Qt::LeftButton);
    return modal;
  }

  static void ExpectResultScreen() {
    EXPECT_TRUE(ConfuseForm->TheEnd->isVisible());
    EXPECT_FALSE(ConfuseForm->Timer1->isEnabled());
    EXPECT_EQ(ConfuseForm->color(), clBlack);
    EXPECT_EQ(ConfuseForm->CommandPanel->color(), clWhite);
    EXPECT_FALSE(ConfuseForm->CommandPanel->isEnabled());
    EXPECT_EQ(ConfuseForm->Command2Panel->color(), clWhite);
    EXPECT_FALSE(ConfuseForm->Command2Panel->isEnabled());
    EXPECT_TRUE(ConfuseForm->TargetCube->isHidden());
    EXPECT_TRUE(ConfuseForm->MissedBox->isVisible());
    EXPECT_TRUE(ConfuseForm->TimeBox->isVisible());
  }
};

// The end window leaves the timers alone: the motion is already still.
TEST_F(EndDialogTest, TheEndOpensItModally) {
  const Motion before = MotionNow();
  Motion during;
  EXPECT_EQ(ClickTheEnd([&] {
              during = MotionNow();
              EndForm->close();
            }),
            EndForm);
  EXPECT_EQ(during, before);
}

TEST_F(EndDialogTest, ReplayClosesItAndRestoresThePlayfield) {
  // The clock would go on counting from the cleared 0 before it is read.
  ConfuseForm->Timer2->setEnabled(false);
  ClickTheEnd([] { QTest::mouseClick(EndForm->Button1, Qt::LeftButton); });
  EXPECT_TRUE(EndForm->isHidden());
  EXPECT_TRUE(ConfuseForm->isVisible());
  for (TPanel *panel : {ConfuseForm->CommandPanel, ConfuseForm->Command2Panel}) {
    EXPECT_EQ(panel->color(), clBlack);
    EXPECT_TRUE(panel->isEnabled());
  }
  EXPECT_EQ(ConfuseForm->color(), clWhite);
  for (TShape *shown : {ConfuseForm->TargetCube, ConfuseForm->Target2Cube})
    EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
  EXPECT_TRUE(ConfuseForm->LevelBox->isVisible());
  for (QWidget *hidden : std::initializer_list<QWidget *>{
           ConfuseForm->MissedBox, ConfuseForm->TimeBox, ConfuseForm->TheEnd})
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  EXPECT_TRUE(ConfuseForm->Timer1->isEnabled());
  const game::PlayState &s = ConfuseForm->State();
  EXPECT_EQ(std::tuple(s.Hits, s.Hits2, s.Shots, s.Missed, s.Seconds, s.Level),
            std::tuple(0, 0, 0, 0, 0, 1));
  EXPECT_EQ(ConfuseForm->HitBox->text(), "0");
  EXPECT_EQ(ConfuseForm->Hit2Box->text(), "0");
  EXPECT_EQ(ConfuseForm->LevelBox->text(), "1");
}

TEST_F(EndDialogTest, CloseClosesItAndTheMainWindow) {
  ClickTheEnd([] { QTest::mouseClick(EndForm->Button2, Qt::LeftButton); });
  EXPECT_TRUE(EndForm->isHidden());
  EXPECT_TRUE(ConfuseForm->isHidden());
}

class EndWindowClosing : public EndDialogTest, public ::testing::WithParamInterface<Way> {};

// Only its buttons act; any other way out leaves the result screen for
// "THE END .... " to open the window again.
TEST_P(EndWindowClosing, LeavesTheResultScreen) {
  ClickTheEnd([] { CloseBy(GetParam(), EndForm, nullptr); });
  EXPECT_TRUE(EndForm->isHidden());
  ExpectResultScreen();
  EXPECT_EQ(ClickTheEnd([] { EndForm->close(); }), EndForm);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EndWindowClosing,
                         ::testing::Values(Way::Close, Way::Escape, Way::CloseBoxOrAltF4),
                         CaseName<Way>);

// ---------------------------------------------------------------------------
// Best Scores

// "Reset Scores" has nothing to reset: the window stays, and neither the
// game nor the stilled motion changes.
TEST_F(DialogsTest, ResetScoresDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ConfuseForm->Timer1->setEnabled(true);
  ConfuseForm->FireButton->click();
  Ticks(20);
  const auto counters = Counters(ConfuseForm->State());
  const QPoint ball = ConfuseForm->Bullet->pos();
  const QString label = BestForm->Label1->text();
  QWidget *modal = nullptr;
  WhenModal([&](QWidget *) {
    const Motion entered = MotionNow();
    QTest::mouseClick(BestForm->ClearButton, Qt::LeftButton);
    modal = QApplication::activeModalWidget();
    EXPECT_TRUE(BestForm->isVisible());
    EXPECT_EQ(MotionNow(), entered);
    QTest::mouseClick(BestForm->OKButton, Qt::LeftButton);
  });
  ConfuseForm->BestScores1->trigger();
  EXPECT_EQ(modal, BestForm);
  EXPECT_EQ(Counters(ConfuseForm->State()), counters);
  EXPECT_EQ(ConfuseForm->Bullet->pos(), ball);
  EXPECT_EQ(BestForm->Label1->text(), label);
}

// ---------------------------------------------------------------------------
// Where the windows open

struct Window {
  const char *Name;
  TForm *(*Form)();
  std::optional<QPoint> Designed; // none: centred on the screen
};
void PrintTo(const Window &w, std::ostream *os) {
  *os << w.Name;
}

// clang-format off
const Window Windows[] = {
    {"ColourForm", The<ColourForm>, QPoint(413, 225)},
    {"EndForm", The<EndForm>, QPoint(411, 252)},
    {"BestForm", The<BestForm>, QPoint(324, 199)},
    {"AboutForm", The<AboutForm>, std::nullopt},
    {"WhatForm", The<WhatForm>, std::nullopt},
};
// clang-format on

class WindowTest : public DialogsTest, public ::testing::WithParamInterface<Window> {
protected:
  void ShowIt() {
    GetParam().Form()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(GetParam().Form()));
  }
};

// A window opens where it was designed to, or centred; once moved, it opens
// where it was left.
TEST_P(WindowTest, OpensInItsPlaceAndKeepsAMovedPosition) {
  ASSERT_NO_FATAL_FAILURE(ShowIt());
  TForm *form = GetParam().Form();
  if (GetParam().Designed) {
    EXPECT_EQ(form->pos(), *GetParam().Designed);
  } else {
    const QPoint off =
        form->frameGeometry().center() - form->screen()->availableGeometry().center();
    EXPECT_LE(std::abs(off.x()), 1) << "off centre by " << off.x();
    EXPECT_LE(std::abs(off.y()), 1) << "off centre by " << off.y();
  }
  const QPoint moved = form->pos() + QPoint(37, -21);
  form->move(moved);
  form->close();
  ASSERT_NO_FATAL_FAILURE(ShowIt());
  EXPECT_EQ(form->pos(), moved);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WindowTest, ::testing::ValuesIn(Windows), CaseName<Window>);

// The memo fills the window and holds its ten lines as written, spaces and all.
TEST_F(DialogsTest, HowToPlayHoldsItsTenLinesReadOnlyAndWrapped) {
  const QString indent(44, ' ');
  const QStringList lines = {
      "The idea is  to shoot as many squares as possible by using the \"Fire!\" buttons ",
      "on both sides. With the right fire button the right square is attacked. There are  3",
      "different levels, and statisitcs of your play when you finish the game.",
      indent + "Enjoy the game!!",
      "",
      "Het is de bedoeling dat u de gele vierkanten raakt met de rode ballen, welke ",
      "tevoorschijn komen als u op \"Fire!\" klikt. De rechter fire valt het rechter vierkant ",
      "aan, en vice versa. Voorts zijn er verschillende niveaus en aan het einde van ",
      "de game komen er een paar details tevoorschijn met uw spelstatistieken.",
      indent + "Veel plezier!!",
  };
  WhatForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WhatForm));
  const QTextDocument *doc = WhatForm->Memo1->document();
  ASSERT_EQ(doc->blockCount(), lines.size());
  for (int i = 0; i < lines.size(); ++i)
    EXPECT_EQ(doc->findBlockByNumber(i).text(), lines[i]) << "line " << i + 1;
  EXPECT_TRUE(WhatForm->Memo1->isReadOnly());
  EXPECT_EQ(WhatForm->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(WhatForm->Memo1->geometry(), WhatForm->centralWidget()->rect());
}

} // namespace

// While a dialog is up the main window takes no input: its shortcut keys and
// its buttons do nothing until the dialog is closed.
TEST_F(DialogsTest, MainWindowTakesNoInputBehindADialog) {
  ASSERT_NO_FATAL_FAILURE(Run());
  QWindow *main = ConfuseForm->windowHandle();
  const auto fireAt =
      ConfuseForm->FireButton->mapTo(ConfuseForm, ConfuseForm->FireButton->rect().center());
  WhenModal([&](QWidget *modal) {
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
      QTest::keyClick(main, key);
    QTest::keyClick(main, Qt::Key_Q, Qt::ControlModifier);
    QTest::mouseClick(main, Qt::LeftButton, {}, fireAt);
    EXPECT_EQ(QApplication::activeModalWidget(), modal);
    EXPECT_FALSE(ConfuseForm->Pause->isChecked());
    EXPECT_TRUE(ConfuseForm->isVisible());
    EXPECT_EQ(ConfuseForm->State().Shots, 0);
    modal->close();
  });
  ConfuseForm->About1->trigger();

  // The same input reaches the window once the dialog is gone.
  QTest::mouseClick(main, Qt::LeftButton, {}, fireAt);
  EXPECT_EQ(ConfuseForm->State().Shots, 1);
  ConfuseForm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ConfuseForm));
  QTest::keyClick(main, Qt::Key_F3);
  EXPECT_TRUE(ConfuseForm->Pause->isChecked());
}
