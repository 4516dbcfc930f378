// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TShape.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <optional>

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

  static Layer *Find(const QWidget *parent) {
    for (QObject *child : parent->children())
      if (auto *layer = dynamic_cast<Layer *>(child))
        return layer;
    return nullptr;
  }
  static Layer *Of(QWidget *parent) {
    Layer *layer = Find(parent);
    return layer ? layer : new Layer(parent);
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
      if (shape->isHidden() || !region.intersects(shape->Bounds))
        continue;
      if (!p)
        p.emplace(parent);
      shape->Draw(*p, bounds & shape->Bounds, shape->pos());
    }
    return true;
  }

private:
  bool Painting = false;
};

TShape::TShape(QWidget *parent) : QObject(parent) {
  Join();
}

// Deleted while shown, the shape leaves no picture behind. While its parent
// is being deleted there is nothing to repaint, and the layer may have gone
// before the shape.
TShape::~TShape() {
  Leave();
}

std::vector<TShape *> TShape::On(const QWidget *parent) {
  const Layer *layer = Layer::Find(parent);
  return layer ? layer->Shapes : std::vector<TShape *>();
}

QWidget *TShape::parentWidget() const {
  return Joined ? Joined->Owner : nullptr;
}

void TShape::setParent(QWidget *parent) {
  Leave();
  QObject::setParent(parent);
  Join();
}

void TShape::Join() {
  if (auto *parent = qobject_cast<QWidget *>(QObject::parent())) {
    Joined = Layer::Of(parent);
    Joined->Shapes.push_back(this);
    Repaint();
  }
}

void TShape::Leave() {
  if (!Joined)
    return;
  Repaint();
  std::erase(Joined->Shapes, this);
  Joined = nullptr;
}

void TShape::setGeometry(const QRect &bounds) {
  if (bounds == Bounds)
    return;
  const QRect before = Bounds;
  Bounds = bounds;
  RepaintOnParent(before, Bounds);
  Tell(QAccessible::LocationChanged);
}

QPoint TShape::mapTo(const QWidget *ancestor, QPoint at) const {
  const QWidget *parent = parentWidget();
  return parent ? parent->mapTo(ancestor, at + pos()) : at + pos();
}

bool TShape::isVisible() const {
  const QWidget *parent = parentWidget();
  return Shown && parent && parent->isVisible();
}

void TShape::setVisible(bool visible) {
  if (visible == Shown)
    return;
  if (!visible)
    Repaint();
  Shown = visible;
  if (visible)
    Repaint();
  Tell(visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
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

// Qt tells a screen reader of a widget's moves, showing and hiding by
// itself; of a shape, the shape does, while its parent shows.
void TShape::Tell(int change) {
  const QWidget *parent = parentWidget();
  if (QAccessible::isActive() && parent && parent->isVisible() &&
      (Shown || change == QAccessible::ObjectHide)) {
    QAccessibleEvent told(this, QAccessible::Event(change));
    QAccessible::updateAccessibility(&told);
  }
}

// A new colour or outline is repainted the same way.
void TShape::Repaint() {
  RepaintOnParent(Bounds, {});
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
  QWidget *parent = parentWidget();
  if (!parent || isHidden())
    return;
  const QRect changed = before.united(after).adjusted(-1, -1, 1, 1);
  if (OpenFrame && OpenFrame->Parent == parent)
    OpenFrame->Dirty += changed;
  else
    parent->update(changed);
}

void TShape::DrawPicture(qreal ratio) const {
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
void TShape::Draw(QPainter &p, const QRect &part, QPoint origin) const {
  const qreal ratio = p.device()->devicePixelRatioF();
  if (Picture.isNull() || Picture.devicePixelRatio() != ratio ||
      Picture.deviceIndependentSize() != QSizeF(size()))
    DrawPicture(ratio);
  const QRectF target(part);
  p.drawImage(target, Picture, QRectF((target.topLeft() - origin) * ratio, target.size() * ratio));
}

// Drawn at the parent's pixel ratio, hidden or not, on nothing.
QPixmap TShape::grab() const {
  const QWidget *parent = parentWidget();
  const qreal ratio = parent ? parent->devicePixelRatioF() : 1.0;
  QPixmap picture(size() * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  Draw(p, rect(), {});
  return picture;
}

namespace {

// A shape is heard where and while it shows, as a picture without text.
class AccessibleShape : public QAccessibleObject {
public:
  explicit AccessibleShape(TShape *shape) : QAccessibleObject(shape) {}

  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(Shape()->parentWidget());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QWindow *window() const override {
    const QWidget *parent = Shape()->parentWidget();
    return parent ? parent->window()->windowHandle() : nullptr;
  }
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !Shape()->isVisible();
    return s;
  }
  QRect rect() const override {
    if (!Shape()->isVisible())
      return {};
    return {Shape()->parentWidget()->mapToGlobal(Shape()->pos()), Shape()->size()};
  }

private:
  TShape *Shape() const { return static_cast<TShape *>(object()); }
};

// Qt lists a widget's child widgets; the shapes drawn on it come after
// them, beneath them as they are on screen.
class AccessibleHost : public QAccessibleWidget {
public:
  AccessibleHost(QWidget *host, QAccessible::Role role) : QAccessibleWidget(host, role) {}

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(TShape::On(widget()).size());
  }
  QAccessibleInterface *child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
      return QAccessibleWidget::child(index);
    const std::vector<TShape *> shapes = TShape::On(widget());
    const auto at = static_cast<std::size_t>(index - widgets);
    return at < shapes.size() ? QAccessible::queryAccessibleInterface(shapes[at]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    const std::vector<TShape *> shapes = TShape::On(widget());
    const auto found = std::find(shapes.begin(), shapes.end(), child ? child->object() : nullptr);
    if (found == shapes.end())
      return QAccessibleWidget::indexOfChild(child);
    return QAccessibleWidget::childCount() + static_cast<int>(found - shapes.begin());
  }
  QAccessibleInterface *childAt(int x, int y) const override {
    if (QAccessibleInterface *found = QAccessibleWidget::childAt(x, y))
      return found;
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const std::vector<TShape *> shapes = TShape::On(widget());
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape)
      if (!(*shape)->isHidden() && (*shape)->geometry().contains(at))
        return QAccessible::queryAccessibleInterface(*shape);
    return nullptr;
  }
};

} // namespace

// Shapes are drawn on plain widgets and panels, which Qt describes as a
// client area and a border; those keep their roles.
QAccessibleInterface *ShapeAccessibility(const QString &className, QObject *object) {
  if (className == QLatin1String("TShape"))
    return new AccessibleShape(static_cast<TShape *>(object));
  if (!object || !object->isWidgetType())
    return nullptr;
  auto *widget = static_cast<QWidget *>(object);
  if (className == QLatin1String("TPanel"))
    return new AccessibleHost(widget, QAccessible::Border);
  if (className == QLatin1String("QWidget"))
    return new AccessibleHost(widget, QAccessible::Client);
  return nullptr;
}
