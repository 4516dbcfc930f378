// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TShape.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setShape(TShapeType shape) {
  if (Shape != shape) {
    Shape = shape;
    Picture = QImage();
    Repaint();
  }
}

void TShape::setBrushColor(TColor color) {
  if (BrushColor != color) {
    BrushColor = color;
    Picture = QImage();
    Repaint();
  }
}

// Qt repaints the whole of a shape's old and new place with everything that
// lies over them, a panel the shape passes beneath for one. Instead the
// shape's and its parent's updates are held while it moves, shows or hides,
// and the two places are then repainted as an update of the parent, which
// leaves out the opaque controls over them and joins the rest of the frame.
void TShape::setVisible(bool visible) {
  if (visible == !isHidden() || !CanHoldUpdates()) {
    QWidget::setVisible(visible);
    return;
  }
  const QRect before = Place();
  HoldUpdates(true);
  QWidget::setVisible(visible);
  HoldUpdates(false);
  RepaintOnParent(before, Place());
}

void TShape::MoveTo(QPoint to) {
  if (to == pos() || !isVisible() || !CanHoldUpdates()) {
    move(to);
    return;
  }
  const QRect before = Place();
  HoldUpdates(true);
  move(to);
  HoldUpdates(false);
  RepaintOnParent(before, Place());
}

// A new colour or outline is repainted the same way.
void TShape::Repaint() {
  if (isVisible() && CanHoldUpdates())
    RepaintOnParent(Place(), {});
  else
    update();
}

namespace {
TShape::Frame *OpenFrame = nullptr;
} // namespace

TShape::Frame::Frame(QWidget *parent) : Parent(parent), Outer(OpenFrame) {
  OpenFrame = this;
}

// Painted at once rather than posted: the tick's wake-up of the event loop
// is its only one.
TShape::Frame::~Frame() {
  OpenFrame = Outer;
  if (!Dirty.isEmpty())
    Parent->repaint(Dirty);
}

// The old and the new place, apart: a region of their union would cost an
// allocation at every move.
void TShape::RepaintOnParent(const QRect &before, const QRect &after) {
  if (OpenFrame && OpenFrame->Parent == parentWidget()) {
    OpenFrame->Dirty += before;
    OpenFrame->Dirty += after;
  } else {
    parentWidget()->update(before);
    parentWidget()->update(after);
  }
}

bool TShape::CanHoldUpdates() const {
  const QWidget *parent = parentWidget();
  return parent && parent->isVisible() && parent->updatesEnabled() && updatesEnabled();
}

void TShape::HoldUpdates(bool hold) {
  parentWidget()->setAttribute(Qt::WA_UpdatesDisabled, hold);
  setAttribute(Qt::WA_UpdatesDisabled, hold);
}

// Where the shape shows on its parent: nowhere when hidden.
QRect TShape::Place() const {
  return isHidden() ? QRect() : geometry();
}

void TShape::DrawPicture(qreal ratio) {
  Picture = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  Picture.setDevicePixelRatio(ratio);
  Picture.fill(Qt::transparent);
  QPainter p(&Picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(ToQColor(BrushColor));

  // The outline runs along the outermost pixels of the box.
  QRectF box(0.5, 0.5, width() - 1, height() - 1);
  if (Shape == stSquare || Shape == stRoundSquare || Shape == stCircle) {
    const qreal side = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  }
  // Corners are rounded by an ellipse a quarter of the shorter side across.
  const qreal radius = std::min(box.width(), box.height()) / 8;
  switch (Shape) {
  case stRectangle:
  case stSquare:
    p.drawRect(box);
    break;
  case stRoundRect:
  case stRoundSquare:
    p.drawRoundedRect(box, radius, radius);
    break;
  case stEllipse:
  case stCircle:
    p.drawEllipse(box);
    break;
  }
}

// Nothing but the shape's size and the pixel ratio can change without a
// setter noticing, so those two are checked here.
void TShape::paintEvent(QPaintEvent *event) {
  const qreal ratio = devicePixelRatioF();
  if (Picture.isNull() || Picture.devicePixelRatio() != ratio ||
      Picture.deviceIndependentSize() != QSizeF(size()))
    DrawPicture(ratio);
  QPainter p(this);
  const QRectF part(event->rect());
  p.drawImage(part, Picture, QRectF(part.topLeft() * ratio, part.size() * ratio));
}
