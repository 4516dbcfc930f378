// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Every window and its controls as its form description lays them out: one
// table for all six windows, each checked as its window opens.
#include "Controls.h"
#include "Designed.h"
#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Colors.h"
#include "tests/support/QtPrinting.h"

#include <QFontInfo>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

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
