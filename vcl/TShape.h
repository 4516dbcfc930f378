// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TColor.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include <vector>

class QAccessibleInterface;
class QPainter;
class QWidget;

// A filled outline drawn on the parent it is made on.
//
// A graphic control, not a widget: it has a place on its parent and a
// Visible of its own, and the parent paints it, after its own picture, in
// the order its shapes were made or given to it, beneath its child
// controls. It takes no input, so clicks go to what lies beneath. The shape
// repaints what it changes on its parent, its old and new place, and leaves
// a panel it passes beneath as it is. Visible from the start, it shows
// whenever its parent does.
class TShape : public QObject {
  Q_OBJECT
  Q_PROPERTY(QRect geometry READ geometry WRITE setGeometry)
  Q_PROPERTY(bool visible READ Visible WRITE setVisible)
public:
  enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

  explicit TShape(QWidget *parent = nullptr);
  ~TShape() override;

  // The shapes a widget paints, in the order it paints them.
  static std::vector<TShape *> On(const QWidget *parent);

  TShapeType shape() const { return Shape; }
  void setShape(TShapeType shape);
  TColor brushColor() const { return BrushColor; }
  void setBrushColor(TColor color);

  QWidget *parentWidget() const;
  void setParent(QWidget *parent);

  // The place in the parent's coordinates, as for a widget.
  QRect geometry() const { return Bounds; }
  QRect rect() const { return {QPoint(), Bounds.size()}; }
  QPoint pos() const { return Bounds.topLeft(); }
  QSize size() const { return Bounds.size(); }
  int x() const { return Bounds.x(); }
  int y() const { return Bounds.y(); }
  int width() const { return Bounds.width(); }
  int height() const { return Bounds.height(); }
  void setGeometry(const QRect &bounds);
  void setGeometry(int x, int y, int w, int h) { setGeometry(QRect(x, y, w, h)); }
  void move(QPoint to) { setGeometry(QRect(to, Bounds.size())); }
  void move(int x, int y) { move(QPoint(x, y)); }
  void resize(QSize size) { setGeometry(QRect(Bounds.topLeft(), size)); }
  void resize(int w, int h) { resize(QSize(w, h)); }
  void setLeft(int left) { move(left, y()); }
  void setTop(int top) { move(x(), top); }
  QPoint mapTo(const QWidget *ancestor, QPoint at) const;

  // The shape's own Visible; it shows on screen while its parent does too.
  bool Visible() const { return Shown; }
  bool isHidden() const { return !Shown; }
  bool isVisible() const;
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  // The shape alone, as its parent would paint it.
  QPixmap grab() const;

  // While a frame is open on a parent, what its shapes' changes repaint is
  // gathered and painted as the frame closes, in one go and without waiting
  // for the event loop.
  class Frame {
  public:
    explicit Frame(QWidget *parent);
    ~Frame();
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;

  private:
    friend class TShape;
    QWidget *Parent;
    Frame *Outer;
    QRegion Dirty;
  };

private:
  class Layer;
  void Join();
  void Leave();
  void Tell(int change);
  void DrawPicture(qreal ratio) const;
  void Draw(QPainter &p, const QRect &part, QPoint origin) const;
  void Repaint();
  void RepaintOnParent(const QRect &before, const QRect &after);

  TShapeType Shape = stRectangle;
  TColor BrushColor = clWhite;
  QRect Bounds = {0, 0, 100, 30};
  bool Shown = true;
  // The parent's shapes, which this one is among while it has a parent.
  QPointer<Layer> Joined;
  // The shape as last drawn, at the device's pixel ratio: a moving shape is
  // copied, not stroked again, at every frame.
  mutable QImage Picture;
};

// What a screen reader learns of a shape, and of a client area or panel
// with the shapes drawn on it among its children; an accessibility factory.
QAccessibleInterface *ShapeAccessibility(const QString &className, QObject *object);
