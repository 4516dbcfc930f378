// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include <vector>

class QAccessibleInterface;
class QPainter;
class QWidget;

// A control without a window of its own, drawn on the widget it is made on.
//
// It has a place on its parent and a Visible of its own, and the parent
// paints it, after its own picture, in the order its graphic controls were
// made or given to it, beneath its child widgets. It takes no input, so
// clicks go to what lies beneath. The control repaints what it changes on
// its parent, its old and new place, and leaves a child widget it passes
// beneath as it is. Visible from the start, it shows whenever its parent
// does.
class TGraphicControl : public QObject {
  Q_OBJECT
  Q_PROPERTY(QRect geometry READ geometry WRITE setGeometry)
  Q_PROPERTY(bool visible READ Visible WRITE setVisible)
public:
  explicit TGraphicControl(QWidget *parent = nullptr);
  ~TGraphicControl() override;

  // The graphic controls a widget paints, in the order it paints them.
  static std::vector<TGraphicControl *> On(const QWidget *parent);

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

  // The control's own Visible; it shows on screen while its parent does too.
  bool Visible() const { return Shown; }
  bool isHidden() const { return !Shown; }
  bool isVisible() const;
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  // The control alone, as its parent would paint it.
  QPixmap grab() const;

  // While a frame is open on a parent, what its graphic controls' changes
  // repaint is gathered and painted as the frame closes, in one go and
  // without waiting for the event loop.
  class Frame {
  public:
    explicit Frame(QWidget *parent);
    ~Frame();
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;

  private:
    friend class TGraphicControl;
    QWidget *Parent;
    Frame *Outer;
    QRegion Dirty;
  };

protected:
  // Paints the part given, in the painter's coordinates, with the control's
  // top-left at origin.
  virtual void Paint(QPainter &p, const QRect &part, QPoint origin) const = 0;
  // A new look in the same place is repainted as a move is.
  void Repaint();

private:
  class Layer;
  void Join();
  void Leave();
  void Tell(int change);
  void RepaintOnParent(const QRect &before, const QRect &after);

  QRect Bounds = {0, 0, 100, 30};
  bool Shown = true;
  // The parent's graphic controls, which this one is among while it has a
  // parent.
  QPointer<Layer> Joined;
};

// What a screen reader learns of a graphic control, and of a client area or
// panel with the graphic controls drawn on it among its children; an
// accessibility factory.
QAccessibleInterface *GraphicControlAccessibility(const QString &className, QObject *object);
