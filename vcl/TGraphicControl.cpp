// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TGraphicControl.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <optional>

// The graphic controls of one parent, in the order they joined it. The
// parent paints itself first, whatever it is, a panel with its bevel or a
// plain client area; its graphic controls are painted over that, each
// clipped to its rectangle, and its child widgets over them.
class TGraphicControl::Layer : public QObject {
public:
  explicit Layer(QWidget *parent) : QObject(parent), Owner(parent) {
    parent->installEventFilter(this);
    // A parent being deleted deletes its graphic controls after it has said
    // so; a repaint it was asked for then would outlive it.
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
  std::vector<TGraphicControl *> Controls;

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
    for (TGraphicControl *control : Controls) {
      if (control->isHidden() || !region.intersects(control->Bounds))
        continue;
      if (!p)
        p.emplace(parent);
      control->Paint(*p, bounds & control->Bounds, control->pos());
    }
    return true;
  }

private:
  bool Painting = false;
};

TGraphicControl::TGraphicControl(QWidget *parent) : QObject(parent) {
  Join();
}

// Deleted while shown, the control leaves no picture behind. While its parent
// is being deleted there is nothing to repaint, and the layer may have gone
// before the control.
TGraphicControl::~TGraphicControl() {
  Leave();
}

std::vector<TGraphicControl *> TGraphicControl::On(const QWidget *parent) {
  const Layer *layer = Layer::Find(parent);
  return layer ? layer->Controls : std::vector<TGraphicControl *>();
}

QWidget *TGraphicControl::parentWidget() const {
  return Joined ? Joined->Owner : nullptr;
}

void TGraphicControl::setParent(QWidget *parent) {
  Leave();
  QObject::setParent(parent);
  Join();
}

void TGraphicControl::Join() {
  if (auto *parent = qobject_cast<QWidget *>(QObject::parent())) {
    Joined = Layer::Of(parent);
    Joined->Controls.push_back(this);
    Repaint();
  }
}

void TGraphicControl::Leave() {
  if (!Joined)
    return;
  Repaint();
  std::erase(Joined->Controls, this);
  Joined = nullptr;
}

void TGraphicControl::setGeometry(const QRect &bounds) {
  if (bounds == Bounds)
    return;
  const QRect before = Bounds;
  Bounds = bounds;
  RepaintOnParent(before, Bounds);
  Tell(QAccessible::LocationChanged);
}

QPoint TGraphicControl::mapTo(const QWidget *ancestor, QPoint at) const {
  const QWidget *parent = parentWidget();
  return parent ? parent->mapTo(ancestor, at + pos()) : at + pos();
}

bool TGraphicControl::isVisible() const {
  const QWidget *parent = parentWidget();
  return Shown && parent && parent->isVisible();
}

void TGraphicControl::setVisible(bool visible) {
  if (visible == Shown)
    return;
  if (!visible)
    Repaint();
  Shown = visible;
  if (visible)
    Repaint();
  Tell(visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

// Qt tells a screen reader of a widget's moves, showing and hiding by
// itself; of a graphic control, the control does, while its parent shows.
void TGraphicControl::Tell(int change) {
  const QWidget *parent = parentWidget();
  if (QAccessible::isActive() && parent && parent->isVisible() &&
      (Shown || change == QAccessible::ObjectHide)) {
    QAccessibleEvent told(this, QAccessible::Event(change));
    QAccessible::updateAccessibility(&told);
  }
}

void TGraphicControl::Repaint() {
  RepaintOnParent(Bounds, {});
}

namespace {
TGraphicControl::Frame *OpenFrame = nullptr;
} // namespace

TGraphicControl::Frame::Frame(QWidget *parent) : Parent(parent), Outer(OpenFrame) {
  OpenFrame = this;
}

// Painted at once rather than posted: the tick's wake-up of the event loop
// is its only one.
TGraphicControl::Frame::~Frame() {
  OpenFrame = Outer;
  if (!Dirty.isEmpty())
    Parent->repaint(Dirty);
}

// The old and the new place as one rectangle, which a moving control mostly
// fills, with a pixel around it for an outline that a fractional scale
// spreads over the next device pixel.
void TGraphicControl::RepaintOnParent(const QRect &before, const QRect &after) {
  QWidget *parent = parentWidget();
  if (!parent || isHidden())
    return;
  const QRect changed = before.united(after).adjusted(-1, -1, 1, 1);
  if (OpenFrame && OpenFrame->Parent == parent)
    OpenFrame->Dirty += changed;
  else
    parent->update(changed);
}

// Drawn at the parent's pixel ratio, hidden or not, on nothing.
QPixmap TGraphicControl::grab() const {
  const QWidget *parent = parentWidget();
  const qreal ratio = parent ? parent->devicePixelRatioF() : 1.0;
  QPixmap picture(size() * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  Paint(p, rect(), {});
  return picture;
}

namespace {

// A graphic control is heard where and while it shows, as a picture
// without text.
class AccessibleGraphic : public QAccessibleObject {
public:
  explicit AccessibleGraphic(TGraphicControl *control) : QAccessibleObject(control) {}

  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(Control()->parentWidget());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QWindow *window() const override {
    const QWidget *parent = Control()->parentWidget();
    return parent ? parent->window()->windowHandle() : nullptr;
  }
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !Control()->isVisible();
    return s;
  }
  QRect rect() const override {
    if (!Control()->isVisible())
      return {};
    return {Control()->parentWidget()->mapToGlobal(Control()->pos()), Control()->size()};
  }

private:
  TGraphicControl *Control() const { return static_cast<TGraphicControl *>(object()); }
};

// Qt lists a widget's child widgets; the graphic controls drawn on it
// come after them, beneath them as they are on screen.
class AccessibleHost : public QAccessibleWidget {
public:
  AccessibleHost(QWidget *host, QAccessible::Role role) : QAccessibleWidget(host, role) {}

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(TGraphicControl::On(widget()).size());
  }
  QAccessibleInterface *child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
      return QAccessibleWidget::child(index);
    const std::vector<TGraphicControl *> controls = TGraphicControl::On(widget());
    const auto at = static_cast<std::size_t>(index - widgets);
    return at < controls.size() ? QAccessible::queryAccessibleInterface(controls[at]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    const std::vector<TGraphicControl *> controls = TGraphicControl::On(widget());
    const auto found =
        std::find(controls.begin(), controls.end(), child ? child->object() : nullptr);
    if (found == controls.end())
      return QAccessibleWidget::indexOfChild(child);
    return QAccessibleWidget::childCount() + static_cast<int>(found - controls.begin());
  }
  QAccessibleInterface *childAt(int x, int y) const override {
    if (QAccessibleInterface *found = QAccessibleWidget::childAt(x, y))
      return found;
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const std::vector<TGraphicControl *> controls = TGraphicControl::On(widget());
    for (auto control = controls.rbegin(); control != controls.rend(); ++control)
      if (!(*control)->isHidden() && (*control)->geometry().contains(at))
        return QAccessible::queryAccessibleInterface(*control);
    return nullptr;
  }
};

} // namespace

// Graphic controls are drawn on plain widgets and panels, which Qt
// describes as a client area and a border; those keep their roles.
QAccessibleInterface *GraphicControlAccessibility(const QString &className, QObject *object) {
  if (className == QLatin1String("TGraphicControl"))
    return new AccessibleGraphic(static_cast<TGraphicControl *>(object));
  if (!object || !object->isWidgetType())
    return nullptr;
  auto *widget = static_cast<QWidget *>(object);
  if (className == QLatin1String("TPanel"))
    return new AccessibleHost(widget, QAccessible::Border);
  if (className == QLatin1String("QWidget"))
    return new AccessibleHost(widget, QAccessible::Client);
  return nullptr;
}
