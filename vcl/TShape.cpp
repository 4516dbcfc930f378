// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TShape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

// The shapes of one parent, in the order they joined it. The parent paints
// itself first, whatever it is, a panel with its bevel or a plain client
// area; its shapes are painted over that, each clipped to its rectangle,
// and its child controls over them.
class TShape::Layer : public QObject {
public:
  explicit Layer(QWidget *parent) : QObject(parent) { parent->installEventFilter(this); }

  static Layer *Of(QWidget *parent) {
    for (QObject *child : parent->children())
      if (auto *layer = dynamic_cast<Layer *>(child))
        return layer;
    return new Layer(parent);
  }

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
      if (!shape->Shown || !region.intersects(shape->geometry()))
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

namespace {

// A screen reader learns whether and where the shape shows, not that its
// widget is hidden.
class ShapeAccessible : public QAccessibleWidget {
public:
  explicit ShapeAccessible(TShape *shape) : QAccessibleWidget(shape) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = !Shape()->isVisible();
    return state;
  }
  QRect rect() const override {
    return Shape()->isVisible() ? QRect(Shape()->mapToGlobal(QPoint()), Shape()->size()) : QRect();
  }

private:
  TShape *Shape() const { return static_cast<TShape *>(widget()); }
};

QAccessibleInterface *ShapeAccessibleFactory(const QString &className, QObject *object) {
  return className == QLatin1String("TShape") ? new ShapeAccessible(static_cast<TShape *>(object))
                                              : nullptr;
}

} // namespace

TShape::TShape(QWidget *parent) : QWidget(parent), Shown(!parent || !parent->isVisible()) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  QWidget::setVisible(false);
  [[maybe_unused]] static const bool heard =
      (QAccessible::installFactory(ShapeAccessibleFactory), true);
  Join();
}

// Deleted while shown, the shape leaves no picture behind. While its parent
// is being deleted the layer may have gone before it, and nothing is left
// to repaint.
TShape::~TShape() {
  Leave();
}

bool TShape::event(QEvent *event) {
  if (event->type() == QEvent::ParentChange) {
    Leave();
    Join();
  }
  return QWidget::event(event);
}

void TShape::Join() {
  if (QWidget *parent = parentWidget()) {
    Joined = Layer::Of(parent);
    Joined->Shapes.push_back(this);
    Repaint();
  }
}

void TShape::Leave() {
  if (!Joined)
    return;
  std::erase(Joined->Shapes, this);
  Repaint();
  Joined = nullptr;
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

// The widget itself stays hidden: showing it would have Qt repaint the whole
// of its place with everything that lies over it, a panel for one. The
// parent's update leaves out the opaque controls over the place and joins
// the rest of the frame.
void TShape::setVisible(bool visible) {
  if (visible == Shown)
    return;
  const QRect before = Place();
  Shown = visible;
  RepaintOnParent(before, Place());
  QAccessibleEvent event(this, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&event);
}

void TShape::MoveTo(QPoint to) {
  if (to == pos())
    return;
  const QRect before = Place();
  move(to);
  if (Shown)
    RepaintOnParent(before, Place());
}

// A new colour or outline is repainted the same way.
void TShape::Repaint() {
  if (Shown)
    RepaintOnParent(Place(), {});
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
  if (!Joined)
    return;
  auto *parent = static_cast<QWidget *>(Joined->parent());
  const QRect changed = before.united(after).adjusted(-1, -1, 1, 1);
  if (changed.isEmpty())
    return;
  if (OpenFrame && OpenFrame->Parent == parent)
    OpenFrame->Dirty += changed;
  else
    parent->update(changed);
}

// Where the shape shows on its parent: nowhere when hidden.
QRect TShape::Place() const {
  return Shown ? geometry() : QRect();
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
