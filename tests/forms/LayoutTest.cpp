// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Every window and its controls as its form description lays them out: one
// table for all six windows, each checked as its window opens.
#include "Controls.h"
#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Colors.h"
#include "tests/support/QtPrinting.h"

#include <QFontInfo>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ControlCase {
  const char *Name = nullptr;
  const char *Kind = nullptr;
  const char *Parent = nullptr; // nullptr: the window's client area
  QRect Bounds = {};
  const char *Text = nullptr; // nullptr: not checked here
  std::optional<TColor> Background = {};
  std::optional<TShape::TShapeType> Shape = {};
  int FontSize = 11;
  bool Bold = false;
  std::optional<TColor> FontColor = {};
  bool Visible = true;
  bool Enabled = true;
  std::optional<bool> ReadOnly = {};
  bool WiderThanItsText = false; // a label designed wider shrinks to its text
};

struct FormCase {
  const char *Name = nullptr;
  TForm *(*Form)() = nullptr;
  const char *Caption = nullptr;
  QSize Client = {};
  int OuterWidth = 0; // the client area and the frame it was designed with
  TColor Color = clBtnFace;
  bool FixedSize = false; // a dialog frame: no resizing, no minimise or maximise box
  std::vector<const char *> TabOrder = {};
  std::vector<ControlCase> Controls = {};
};

// Labels' backgrounds are their parent's colour.
// clang-format off
const FormCase Forms[] = {
  // As the main window opens, its new game has already put the squares at
  // their starting places and "0" into the hit boxes.
  {.Name = "ConfuseForm", .Form = The<ConfuseForm>, .Caption = "Shoot the squares!",
   .Client = {825, 574}, .OuterWidth = 825 + 2 * 3, .Color = clWhite,
   .TabOrder = {"FireButton", "HitBox", "Fire2Button", "Hit2Box", "LevelBox", "TheEnd", "MissedBox",
                "TimeBox"},
   .Controls = {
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
  }},
  {.Name = "ColourForm", .Form = The<ColourForm>, .Caption = "Change colours",
   .Client = {213, 220}, .OuterWidth = 221,
   .TabOrder = {"LSButton", "RSButton", "LBButton", "RBButton", "Edit1", "Edit2", "Edit3", "Edit4",
                "Button1"},
   .Controls = {
    {.Name = "Label1", .Kind = "TLabel", .Bounds = {48, 12, 37, 13}, .Text = "Change",
     .Background = clBtnFace, .FontColor = clWindowText},
    {.Name = "Label2", .Kind = "TLabel", .Bounds = {128, 12, 60, 13}, .Text = "New colour: ",
     .Background = clBtnFace, .FontColor = clWindowText},
    {.Name = "LSButton", .Kind = "TButton", .Bounds = {32, 36, 75, 25}, .Text = "Left Square"},
    {.Name = "RSButton", .Kind = "TButton", .Bounds = {32, 72, 75, 25}, .Text = "Right Square"},
    {.Name = "LBButton", .Kind = "TButton", .Bounds = {32, 108, 75, 25}, .Text = "Left Bullet"},
    {.Name = "RBButton", .Kind = "TButton", .Bounds = {32, 144, 75, 25}, .Text = "Right Bullet"},
    {.Name = "Edit1", .Kind = "TEdit", .Bounds = {140, 36, 29, 21}, .Text = "",
     .Background = clYellow, .ReadOnly = false},
    {.Name = "Edit2", .Kind = "TEdit", .Bounds = {140, 72, 29, 21}, .Text = "",
     .Background = clAqua, .ReadOnly = false},
    {.Name = "Edit3", .Kind = "TEdit", .Bounds = {140, 108, 29, 21}, .Text = "",
     .Background = clRed, .ReadOnly = false},
    {.Name = "Edit4", .Kind = "TEdit", .Bounds = {140, 144, 29, 21}, .Text = "",
     .Background = clRed, .ReadOnly = false},
    {.Name = "Button1", .Kind = "TButton", .Bounds = {60, 188, 75, 25}, .Text = "Close"},
  }},
  {.Name = "EndForm", .Form = The<EndForm>, .Caption = "You've won!",
   .Client = {198, 66}, .OuterWidth = 206, .TabOrder = {"Button1", "Button2"},
   .Controls = {
    {.Name = "Button1", .Kind = "TButton", .Bounds = {20, 20, 75, 25}, .Text = "Replay!"},
    {.Name = "Button2", .Kind = "TButton", .Bounds = {104, 20, 75, 25}, .Text = "Close"},
  }},
  {.Name = "AboutForm", .Form = The<AboutForm>, .Caption = "About Zadnoril...",
   .Client = {250, 135}, .OuterWidth = 250 + 2 * 3, .FixedSize = true,
   .TabOrder = {"Button1"}, .Controls = {
    {.Name = "Label1", .Kind = "TLabel", .Bounds = {24, 16, 208, 13},
     .Text = "This is just a silly game that I finished writing ", .Background = clBtnFace,
     .FontColor = clWindowText},
    {.Name = "Label2", .Kind = "TLabel", .Bounds = {76, 24, 3, 13}, .Text = "",
     .Background = clBtnFace, .FontColor = clWindowText},
    {.Name = "Label3", .Kind = "TLabel", .Bounds = {104, 80, 53, 13}, .Text = "Version 1.0",
     .Background = clBtnFace, .FontColor = clWindowText},
    {.Name = "Label4", .Kind = "TLabel", .Bounds = {92, 60, 73, 13}, .Text = "by Ternovar",
     .Background = clBtnFace, .FontColor = clWindowText, .WiderThanItsText = true},
    {.Name = "Label5", .Kind = "TLabel", .Bounds = {52, 32, 151, 13},
     .Text = "during a rainy sunday afternoon.", .Background = clBtnFace,
     .FontColor = clWindowText},
    {.Name = "Button1", .Kind = "TButton", .Bounds = {92, 104, 75, 25}, .Text = "OK"},
  }},
  // The memo's ten lines have a test of their own.
  {.Name = "WhatForm", .Form = The<WhatForm>, .Caption = "How to play Zandoril",
   .Client = {388, 148}, .OuterWidth = 388 + 2 * 3, .FixedSize = true,
   .TabOrder = {"Memo1"}, .Controls = {
    {.Name = "Memo1", .Kind = "TMemo", .Bounds = {0, 0, 388, 148}, .Background = clWindow,
     .ReadOnly = true},
  }},
  {.Name = "BestForm", .Form = The<BestForm>, .Caption = "Best Scores",
   .Client = {458, 213}, .OuterWidth = 466, .TabOrder = {"OKButton", "ClearButton"},
   .Controls = {
    {.Name = "Label1", .Kind = "TLabel", .Bounds = {132, 80, 208, 13},
     .Text = "I'm thinking about how to implement this one", .Background = clBtnFace,
     .FontColor = clWindowText},
    {.Name = "OKButton", .Kind = "TButton", .Bounds = {140, 176, 75, 25}, .Text = "OK"},
    {.Name = "ClearButton", .Kind = "TButton", .Bounds = {240, 176, 75, 25},
     .Text = "Reset Scores"},
  }},
};
// clang-format on

void PrintTo(const FormCase &f, std::ostream *os) {
  *os << f.Name;
}

// One row of the table: a control in its window.
struct Placed {
  const FormCase *In;
  ControlCase Control;
};
std::string Name(const Placed &p) {
  return std::string(p.In->Name) + "_" + p.Control.Name;
}
void PrintTo(const Placed &p, std::ostream *os) {
  *os << p.In->Name << '.' << p.Control.Name;
}

std::vector<Placed> EveryControl() {
  std::vector<Placed> all;
  for (const FormCase &f : Forms)
    for (const ControlCase &c : f.Controls)
      all.push_back({&f, c});
  return all;
}

QString TextOf(QObject *w) {
  if (auto *label = qobject_cast<QLabel *>(w))
    return label->text();
  if (auto *button = qobject_cast<QAbstractButton *>(w))
    return button->text();
  if (auto *edit = qobject_cast<QLineEdit *>(w))
    return edit->text();
  return {};
}

std::optional<bool> ReadOnlyOf(QObject *w) {
  if (auto *edit = qobject_cast<QLineEdit *>(w))
    return edit->isReadOnly();
  if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
    return memo->isReadOnly();
  return std::nullopt;
}

// A text box keeps its colour and paints the field behind its text with it.
template <class Box> void ExpectBoxColor(Box *box, TColor expected) {
  EXPECT_EQ(box->color(), expected);
  EXPECT_EQ(box->palette().color(QPalette::Base), OnScreen(expected));
}

// The background a control is set to must also be the one it paints with.
void ExpectBackground(const Control &c, TColor expected) {
  QObject *w = c.Object;
  if (auto *shape = qobject_cast<TShape *>(w)) {
    EXPECT_EQ(shape->brushColor(), expected);
    EXPECT_EQ(PaintedAtCentre(shape), OnScreen(expected));
  } else if (auto *panel = qobject_cast<TPanel *>(w)) {
    EXPECT_EQ(panel->color(), expected);
    EXPECT_EQ(panel->palette().color(QPalette::Window), OnScreen(expected));
    EXPECT_TRUE(panel->autoFillBackground());
  } else if (auto *edit = qobject_cast<TEdit *>(w)) {
    ExpectBoxColor(edit, expected);
  } else if (auto *memo = qobject_cast<TMemo *>(w)) {
    ExpectBoxColor(memo, expected);
  } else {
    EXPECT_EQ(c.Palette().color(QPalette::Window), OnScreen(expected));
  }
}

class LayoutTest : public WindowsFixture {
protected:
  // Shows a window as the player first sees it, the main window as Start()
  // does.
  void Open(TForm *form) {
    if (form == ConfuseForm) {
      ASSERT_NO_FATAL_FAILURE(Start());
      return;
    }
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  }
};

class ControlLayout : public LayoutTest, public ::testing::WithParamInterface<Placed> {};

// Labels fit their text, which the stand-in font draws up to about a
// sixteenth wider or narrower, so only their place and height follow the
// design exactly.
TEST_P(ControlLayout, MatchesTheFormDescriptionWhenItsWindowOpens) {
  const ControlCase &c = GetParam().Control;
  TForm *form = GetParam().In->Form();
  ASSERT_NO_FATAL_FAILURE(Open(form));
  const Control control = Control::Named(form, c.Name);
  ASSERT_TRUE(control);
  QObject *w = control.Object;

  EXPECT_STREQ(w->metaObject()->className(), c.Kind);
  QWidget *parent = c.Parent ? form->findChild<QWidget *>(c.Parent) : form->centralWidget();
  EXPECT_EQ(control.Parent(), parent);

  if (auto *label = qobject_cast<TLabel *>(w)) {
    EXPECT_EQ(label->pos(), c.Bounds.topLeft());
    EXPECT_EQ(label->size(), label->sizeHint());
    if (c.WiderThanItsText)
      EXPECT_LT(label->width(), c.Bounds.width());
    else
      EXPECT_LE(std::abs(label->width() - c.Bounds.width()), std::max(10, c.Bounds.width() / 16))
          << label->width();
    EXPECT_LE(std::abs(label->height() - c.Bounds.height()), 2) << label->height();
  } else {
    EXPECT_EQ(control.Geometry(), c.Bounds);
  }

  if (c.Text) {
    EXPECT_EQ(TextOf(w), QString::fromUtf8(c.Text));
  }
  if (c.Background) {
    ExpectBackground(control, *c.Background);
  }
  if (c.Shape) {
    EXPECT_EQ(qobject_cast<TShape *>(w)->shape(), *c.Shape);
  }

  EXPECT_EQ(QFontInfo(control.Font()).family(), "Liberation Sans");
  EXPECT_EQ(control.Font().pixelSize(), c.FontSize);
  EXPECT_EQ(control.Font().bold(), c.Bold);
  if (c.FontColor) {
    EXPECT_EQ(control.Palette().color(QPalette::WindowText), OnScreen(*c.FontColor));
  }

  EXPECT_EQ(!control.Hidden(), c.Visible);
  EXPECT_EQ(control.Enabled(), c.Enabled);
  if (c.ReadOnly) {
    EXPECT_EQ(ReadOnlyOf(w), c.ReadOnly);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlLayout, ::testing::ValuesIn(EveryControl()),
                         CaseName<Placed>);

class FormLayout : public LayoutTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormLayout, HasItsCaptionSizeColorFontAndFrame) {
  const FormCase &f = GetParam();
  TForm *form = f.Form();
  ASSERT_NO_FATAL_FAILURE(Open(form));
  EXPECT_EQ(form->windowTitle(), f.Caption);
  EXPECT_EQ(QSize(form->clientWidth(), form->clientHeight()), f.Client);
  EXPECT_EQ(form->centralWidget()->size(), f.Client);
  EXPECT_EQ(form->outerWidth(), f.OuterWidth);
  EXPECT_EQ(form->color(), f.Color);
  EXPECT_EQ(form->centralWidget()->palette().color(QPalette::Window), OnScreen(f.Color));
  // Asked for by the name of MS Sans Serif's stand-in, which it shows in.
  EXPECT_EQ(form->font().family(), QFont::substitute("MS Sans Serif"));
  EXPECT_EQ(QFontInfo(form->font()).family(), "Liberation Sans");
  EXPECT_EQ(form->font().pixelSize(), 11);
  EXPECT_FALSE(form->font().bold());
  if (f.FixedSize) {
    EXPECT_EQ(form->minimumSize(), form->size());
    EXPECT_EQ(form->maximumSize(), form->size());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  } else {
    EXPECT_NE(form->minimumSize(), form->maximumSize());
  }
}

// A window opens with the focus on the first control in tab order, and Tab
// runs through the others in their designed order.
TEST_P(FormLayout, OpensFocusedOnTheFirstControlAndTabsInDesignedOrder) {
  const FormCase &f = GetParam();
  TForm *form = f.Form();
  ASSERT_NO_FATAL_FAILURE(Open(form));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QStringList order;
  for (const char *name : f.TabOrder)
    order << name;
  auto *first = form->findChild<QWidget *>(order.first());
  ASSERT_NE(first, nullptr);
  auto nameOf = [](QWidget *w) { return w ? w->objectName() : QString("nothing"); };
  EXPECT_EQ(nameOf(form->focusWidget()), order.first());
  EXPECT_EQ(nameOf(QApplication::focusWidget()), order.first());

  QStringList found;
  QWidget *w = first;
  do {
    if (order.contains(w->objectName()))
      found << w->objectName();
    w = w->nextInFocusChain();
  } while (w != first);
  EXPECT_EQ(found, order);
}

// Nothing in a window's client area beyond the controls of its table.
TEST_P(FormLayout, ClientAreaHoldsExactlyTheDesignedControls) {
  QStringList expected;
  for (const ControlCase &c : GetParam().Controls)
    expected << c.Name;
  QStringList found;
  for (const Control &c : Control::Within(GetParam().Form()->centralWidget()))
    if (const QString name = c.Object->objectName(); !name.isEmpty() && !name.startsWith("qt_"))
      found << name;
  expected.sort();
  found.sort();
  EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, FormLayout, ::testing::ValuesIn(Forms), CaseName<FormCase>);

} // namespace
