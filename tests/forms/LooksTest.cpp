// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Colors.h"

#include <QImage>
#include <QTextBlock>
#include <QTextLayout>

#include <cstddef>
#include <ostream>
#include <vector>

namespace {

// A control on one of the main window's side panels.
struct OnPanel {
  const char *Name;
  QWidget *(*control)();
  TPanel *(*panel)();
};
void PrintTo(const OnPanel &c, std::ostream *os) {
  *os << c.Name;
}

TPanel *Right() {
  return ConfuseForm->CommandPanel;
}
TPanel *Left() {
  return ConfuseForm->Command2Panel;
}

const OnPanel OnPanels[] = {
    {"FireButton", []() -> QWidget * { return ConfuseForm->FireButton; }, Right},
    {"HitBox", []() -> QWidget * { return ConfuseForm->HitBox; }, Right},
    {"Fire2Button", []() -> QWidget * { return ConfuseForm->Fire2Button; }, Left},
    {"Hit2Box", []() -> QWidget * { return ConfuseForm->Hit2Box; }, Left},
};

class LooksFixture : public WindowsFixture {
protected:
  static QImage Look(QWidget *w) { return w->grab().toImage(); }

  // How many pixels of two looks of the same control differ.
  static int Differing(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
      return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        count += a.pixel(x, y) != b.pixel(x, y);
    return count;
  }

  // Sets the control's own Enabled through its own kind, as the game does.
  static void SetOwnEnabled(QWidget *w, bool enabled) {
    if (auto *button = qobject_cast<TButton *>(w))
      button->setEnabled(enabled);
    else
      static_cast<TEdit *>(w)->setEnabled(enabled);
  }
};

class Looks : public LooksFixture, public ::testing::WithParamInterface<OnPanel> {};

// The result screen disables both panels: their controls take no input but
// look as they did, and one disabled itself keeps looking disabled.
TEST_P(Looks, DisabledPanelDrawsItsControlsAsTheyAre) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QWidget *control = GetParam().control();
  TPanel *panel = GetParam().panel();
  ConfuseForm->HitBox->setText("7");
  ConfuseForm->Hit2Box->setText("7");
  // A disabled control loses the focus and its mark; only the colours count.
  ConfuseForm->setFocus();
  const QImage normal = Look(control);

  panel->setEnabled(false);
  ASSERT_FALSE(control->isEnabled());
  EXPECT_EQ(Differing(Look(control), normal), 0) << "in the disabled panel";

  SetOwnEnabled(control, false);
  const QImage disabled = Look(control);
  EXPECT_GT(Differing(disabled, normal), 0) << "disabled itself in the disabled panel";
  SetOwnEnabled(control, true);
  EXPECT_EQ(Differing(Look(control), normal), 0) << "enabled again in the disabled panel";

  panel->setEnabled(true);
  EXPECT_EQ(Differing(Look(control), normal), 0) << "with the panel enabled again";
  SetOwnEnabled(control, false);
  EXPECT_EQ(Differing(Look(control), disabled), 0) << "disabled itself in the enabled panel";
  panel->setEnabled(false);
  EXPECT_EQ(Differing(Look(control), disabled), 0) << "disabled itself, then the panel";
}

INSTANTIATE_TEST_SUITE_P(Forms, Looks, ::testing::ValuesIn(OnPanels), CaseName<OnPanel>);

// ---------------------------------------------------------------------------
// Text boxes

// A text box of the main window and the colour behind it: a black panel, or
// the window itself, white in play and black on the result screen.
struct Box {
  const char *Name;
  TEdit *(*box)();
  bool resultScreen;
};
void PrintTo(const Box &b, std::ostream *os) {
  *os << b.Name;
}

const Box Boxes[] = {
    {"HitBox", [] { return ConfuseForm->HitBox; }, false},
    {"Hit2Box", [] { return ConfuseForm->Hit2Box; }, false},
    {"LevelBox", [] { return ConfuseForm->LevelBox; }, false},
    {"LevelBoxOnTheResultScreen", [] { return ConfuseForm->LevelBox; }, true},
    {"MissedBox", [] { return ConfuseForm->MissedBox; }, true},
    {"TimeBox", [] { return ConfuseForm->TimeBox; }, true},
};

class SunkenFrame : public LooksFixture, public ::testing::WithParamInterface<Box> {
protected:
  // The pixels along the four edges, short of the rounded corners.
  static std::vector<QRgb> Edges(const QImage &image) {
    std::vector<QRgb> edges;
    const int w = image.width(), h = image.height();
    for (int x = 3; x < w - 3; ++x)
      edges.insert(edges.end(), {image.pixel(x, 0), image.pixel(x, h - 1)});
    for (int y = 3; y < h - 3; ++y)
      edges.insert(edges.end(), {image.pixel(0, y), image.pixel(w - 1, y)});
    return edges;
  }
};

// Whatever the colour behind it, a text box has the frame a box has on a
// window of the desktop's own colour.
TEST_P(SunkenFrame, IsTheDesktopsWhateverTheColorBehind) {
  ASSERT_NO_FATAL_FAILURE(Start());
  TEdit *box = GetParam().box();
  if (GetParam().resultScreen) {
    ConfuseForm->setColor(clBlack);
    box->show();
  }
  ConfuseForm->setFocus();
  QWidget plain;
  plain.resize(box->size() + QSize(20, 20));
  TEdit reference(&plain);
  reference.setFocusPolicy(Qt::NoFocus);
  reference.setGeometry(QRect(QPoint(10, 10), box->size()));
  plain.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));

  const std::vector<QRgb> edges = Edges(Look(box));
  const std::vector<QRgb> expected = Edges(Look(&reference));
  int differing = 0;
  for (std::size_t i = 0; i < edges.size(); ++i)
    differing += edges[i] != expected[i];
  EXPECT_EQ(differing, 0) << "of " << edges.size() << " edge pixels, one of them "
                          << QColor(edges.front()).name().toStdString() << " for "
                          << QColor(expected.front()).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, SunkenFrame, ::testing::ValuesIn(Boxes), CaseName<Box>);

// ---------------------------------------------------------------------------
// How to play

// The memo has no scroll bar: its text wraps at the memo's full width, and
// the strip at its right edge is the text's margin, white down to the bottom.
TEST_F(LooksFixture, HowToPlayWrapsAtTheFullWidthWithoutAScrollBar) {
  WhatForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WhatForm));
  TMemo *memo = WhatForm->Memo1;
  const int frame = memo->frameWidth();
  const int margin = int(memo->document()->documentMargin());
  EXPECT_EQ(memo->viewport()->width(), memo->width() - 2 * frame);
  QTextDocument *doc = memo->document();
  for (int i = 0; i < doc->blockCount(); ++i)
    EXPECT_EQ(doc->findBlockByNumber(i).layout()->lineAt(0).width(),
              memo->viewport()->width() - 2 * margin)
        << "line " << i + 1;

  const QImage look = Look(memo);
  const QRgb white = OnScreen(clWindow).rgb();
  int other = 0;
  for (int y = frame; y < look.height() - frame; ++y)
    for (int x = look.width() - frame - margin; x < look.width() - frame; ++x)
      other += look.pixel(x, y) != white;
  EXPECT_EQ(other, 0) << "pixels in the right margin not the memo's colour";
}

} // namespace
