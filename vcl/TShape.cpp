// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TShape.h"

#include <QCoreApplication>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <optional>
#include <vector>

// The shapes of one parent, in the order they joined it. The parent paints
// itself first, whatever it is, a panel with its bevel or a plain client
// area; its shapes are painted over that, each clipped to its rectangle,
// and its child controls over them.
class TShape::Layer : public QObject {
public:
  explicit Layer(QWidget *parent) : QObject(parent), Owner(parent) {
    parent->installEventFilter(this);
    // A parent being deleted deletes its shapes after it has said so; a
    // repaint it was asked for then would outlive it.
    connect(parent, &QObject::destroyed, this, [this] { Owner = nullptr; });
  }

  static Layer *Of(QWidget *parent) {
    for (QObject *child : parent->children())
      if (auto *layer = dynamic_cast<Layer *>(child))
        return layer;
    return new Layer(parent);
  }

  QWidget *Owner;
  std::vector<TShape *> Shapes;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Paint || Painting)
      return false;
    auto *parent = static_cast<QWidget *>(watched);
    Painting = true;
    QCoreApplication::sendEvent(parent, event);
    Painting = false;
    const QRegion &region = static_cast<QPaintEvent *>(event)->region();
    const QRect bounds = region.boundingRect();
    std::optional<QPainter> p;
    for (TShape *shape : Shapes) {
      if (shape->isHidden() || !region.intersects(shape->geometry()))
        continue;
      if (!p)
        p.emplace(parent);
      shape->Draw(*p, bounds & shape->geometry(), shape->pos());
    }
    return true;
  }

private:
  bool Painting = false;
};

// Qt leaves the shape to its parent: it neither paints it on screen nor
// repaints for its moves, showing and hiding.
TShape::TShape(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_DontShowOnScreen);
  setUpdatesEnabled(false);
  Join();
}

// Deleted while shown, the shape leaves no picture behind. While its parent
// is being deleted there is nothing to repaint, and the layer may have gone
// before the shape.
TShape::~TShape() {
  Leave();
}

bool TShape::event(QEvent *event) {
  switch (event->type()) {
  case QEvent::ParentAboutToChange:
    Leave();
    break;
  case QEvent::ParentChange:
    Join();
    break;
  case QEvent::Move:
    RepaintOnParent({static_cast<QMoveEvent *>(event)->oldPos(), size()}, geometry());
    break;
  case QEvent::Resize:
    RepaintOnParent({pos(), static_cast<QResizeEvent *>(event)->oldSize()}, geometry());
    break;
  default:
    break;
  }
  return QWidget::event(event);
}

void TShape::Join() {
  if (QWidget *parent = parentWidget()) {
    Joined = Layer::Of(parent);
    Joined->Shapes.push_back(this);
    RepaintOnParent(geometry(), {});
  }
}

void TShape::Leave() {
  if (!Joined)
    return;
  RepaintOnParent(geometry(), {});
  std::erase(Joined->Shapes, this);
  Joined = nullptr;
}

void TShape::setShape(TShapeType shape) {
  if (Shape != shape) {
    Shape = shape;
    Picture = QImage();
    Repaint();
  }
}

// A shape without a parent has nowhere to show: Qt would make it a window.
void TShape::setVisible(bool visible) {
  if (!parentWidget())
    return;
  const bool changed = visible == isHidden();
  if (changed && !visible)
    Repaint();
  QWidget::setVisible(visible);
  if (changed && visible)
    Repaint();
}

void TShape::setBrushColor(TColor color) {
  if (BrushColor != color) {
    BrushColor = color;
    Picture = QImage();
    Repaint();
  }
}

// A new colour or outline is repainted the same way.
void TShape::Repaint() {
  RepaintOnParent(geometry(), {});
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

// The old and the new place as one rectangle, which a moving shape mostly
// fills, with a pixel around it for an outline that a fractional scale
// spreads over the next device pixel.
void TShape::RepaintOnParent(const QRect &before, const QRect &after) {
  QWidget *parent = Joined ? Joined->Owner : nullptr;
  if (!parent || isHidden())
    return;
  const QRect changed = before.united(after).adjusted(-1, -1, 1, 1);
  if (OpenFrame && OpenFrame->Parent == parent)
    OpenFrame->Dirty += changed;
  else
    parent->update(changed);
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
// setter noticing, so those two are checked here. The part is in the
// painter's coordinates, the shape's top-left at origin.
void TShape::Draw(QPainter &p, const QRect &part, QPoint origin) {
  const qreal ratio = p.device()->devicePixelRatioF();
  if (Picture.isNull() || Picture.devicePixelRatio() != ratio ||
      Picture.deviceIndependentSize() != QSizeF(size()))
    DrawPicture(ratio);
  const QRectF target(part);
  p.drawImage(target, Picture, QRectF((target.topLeft() - origin) * ratio, target.size() * ratio));
}

// The widget is painted on its own only when something renders it, as a
// grab of the shape alone does.
void TShape::paintEvent(QPaintEvent *event) {
  QPainter p(this);
  Draw(p, event->rect(), {});
}
