// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Every text of every window fits the box its form description gave it and
// keeps clear of the other controls, at whatever scale the desktop asks for
// (ctest runs this at QT_SCALE_FACTOR 1, 1.5 and 2), measured on the pixels
// the text puts on the screen.
#include "Controls.h"
#include "Designed.h"
#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/QtPrinting.h"

#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// Every control that shows a text of its own: a label that has one, a
// button, a box the game writes into.
std::vector<Placed> Texts() {
  std::vector<Placed> texts;
  for (const Placed &p : EveryControl()) {
    const std::string_view kind = p.Control.Kind;
    if ((kind == "TLabel" && p.Control.Text && *p.Control.Text) || kind == "TButton" ||
        p.Control.Shown)
      texts.push_back(p);
  }
  return texts;
}

// The widget as it paints itself, on nothing, at the screen's pixel ratio.
QImage Painted(QWidget *w) {
  const qreal ratio = w->devicePixelRatioF();
  QImage image((QSizeF(w->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  w->render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

// The pixels, in the widget's own coordinates, where the two pictures
// differ; against an empty picture, where the first one has paint at all.
QRect Differing(const QImage &a, const QImage &b, qreal ratio) {
  int left = a.width(), top = a.height(), right = -1, bottom = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (b.isNull() ? qAlpha(a.pixel(x, y)) != 0 : a.pixel(x, y) != b.pixel(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0)
    return {};
  return QRect(
      QPoint(int(left / ratio), int(top / ratio)),
      QPoint(int(std::ceil((right + 1) / ratio)) - 1, int(std::ceil((bottom + 1) / ratio)) - 1));
}

// Where the control's text puts paint: a label paints nothing else; a box or
// a button is painted with the text and without it.
QRect InkOf(QWidget *w, const char *shown) {
  const qreal ratio = w->devicePixelRatioF();
  if (qobject_cast<TLabel *>(w))
    return Differing(Painted(w), {}, ratio);
  if (auto *box = qobject_cast<TEdit *>(w)) {
    box->setText(shown);
    const QImage with = Painted(w);
    box->setText("");
    return Differing(with, Painted(w), ratio);
  }
  auto *button = qobject_cast<TButton *>(w);
  const QString text = button->text();
  const QImage with = Painted(w);
  button->setText("");
  const QImage without = Painted(w);
  button->setText(text);
  return Differing(with, without, ratio);
}

class Fit : public WindowsFixture, public ::testing::WithParamInterface<Placed> {
protected:
  void Open(TForm *form) {
    if (form == ConfuseForm) {
      ASSERT_NO_FATAL_FAILURE(Start());
    } else {
      form->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    // The scale asked for is the scale drawn at.
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
      ASSERT_EQ(form->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
  }
};

TEST_P(Fit, TextStaysInItsDesignedBoxClearOfEveryOtherControl) {
  const ControlCase &c = GetParam().Control;
  TForm *form = GetParam().In->Form();
  ASSERT_NO_FATAL_FAILURE(Open(form));
  auto *w = form->findChild<QWidget *>(c.Name);
  ASSERT_NE(w, nullptr);
  QWidget *client = form->centralWidget();
  const QRect designed = c.Bounds.translated(w->parentWidget()->mapTo(client, QPoint()));
  const QRect ink = InkOf(w, c.Shown).translated(w->mapTo(client, QPoint()));
  ASSERT_FALSE(ink.isEmpty()) << "no text painted";

  EXPECT_TRUE(designed.contains(ink))
      << "ink " << testing::PrintToString(ink) << " outside " << testing::PrintToString(designed);
  // A label's own box must not lie over another control either.
  if (qobject_cast<TLabel *>(w)) {
    EXPECT_TRUE(designed.contains(QRect(w->mapTo(client, QPoint()), w->size())))
        << testing::PrintToString(w->geometry());
  } else {
    // Inside the frame of a box or the bevel of a button, not on it.
    const QRect inner = QRect(w->mapTo(client, QPoint()), w->size()).adjusted(2, 2, -2, -2);
    EXPECT_TRUE(inner.contains(ink)) << "ink " << testing::PrintToString(ink) << " on the edge of "
                                     << w->geometry().width() << "x" << w->geometry().height();
  }

  // An empty label covers nothing.
  const Control self(w);
  for (const Control &other : Control::Within(client)) {
    auto *label = qobject_cast<TLabel *>(other.Object);
    const QString name = other.Object->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || (label && label->text().isEmpty()) ||
        self.Inside(other.Object) || other.Inside(w))
      continue;
    const QRect box = other.In(client);
    EXPECT_FALSE(box.intersects(ink.adjusted(-1, -1, 1, 1)))
        << "touches " << name.toStdString() << ": ink " << testing::PrintToString(ink) << ", "
        << testing::PrintToString(box);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, Fit, ::testing::ValuesIn(Texts()), CaseName<Placed>);

class MemoFit : public WindowsFixture {};

// How to play shows its ten lines as ten rows, the last one inside the
// memo: nothing wraps and nothing needs scrolling.
TEST_F(MemoFit, HowToPlayShowsAllTenLinesWithoutScrolling) {
  WhatForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WhatForm));
  TMemo *memo = WhatForm->Memo1;
  QTextDocument *doc = memo->document();
  ASSERT_EQ(doc->blockCount(), 10);
  int rows = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    EXPECT_EQ(block.layout()->lineCount(), 1) << "line " << block.blockNumber() + 1 << " wraps";
    rows += block.layout()->lineCount();
  }
  EXPECT_EQ(rows, 10);
  EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
  const QTextBlock last = doc->lastBlock();
  EXPECT_EQ(last.text().trimmed(), "Veel plezier!!");
  QTextCursor end(doc);
  end.movePosition(QTextCursor::End);
  const QRect shown = memo->cursorRect(end);
  EXPECT_LE(shown.bottom(), memo->viewport()->height()) << testing::PrintToString(shown);

  // And on the screen: the last row's letters are there, inside the memo.
  const QImage look = memo->viewport()->grab().toImage();
  const qreal ratio = look.devicePixelRatio();
  int dark = 0;
  for (int y = int(shown.top() * ratio); y <= int(shown.bottom() * ratio) && y < look.height(); ++y)
    for (int x = 0; x < look.width(); ++x)
      dark += qGray(look.pixel(x, y)) < 128;
  EXPECT_GT(dark, 20);
}

} // namespace
