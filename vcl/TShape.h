// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TColor.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

// A filled outline drawn on the parent it is made on. It takes no input, so
// clicks fall through to what lies beneath.
//
// A graphic control: the parent paints its shapes itself, after its own
// picture, in the order they were made or given to it, beneath its child
// controls. Qt knows where the shape is and whether it shows, as for any
// control, but never paints it on screen nor repaints for it: the shape
// repaints what it changes on its parent, its old and new place, and leaves
// a panel it passes beneath as it is. Given a parent, it follows Qt's rule
// for widgets: it shows with a parent not yet shown, and once shown itself
// on one that is.
class TShape : public QWidget {
  Q_OBJECT
public:
  enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

  explicit TShape(QWidget *parent = nullptr);
  ~TShape() override;

  TShapeType shape() const { return Shape; }
  void setShape(TShapeType shape);
  TColor brushColor() const { return BrushColor; }
  void setBrushColor(TColor color);

  void setLeft(int left) { move(left, y()); }
  void setTop(int top) { move(x(), top); }
  void setVisible(bool visible) override;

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

protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  class Layer;
  void Join();
  void Leave();
  void DrawPicture(qreal ratio);
  void Draw(QPainter &p, const QRect &part, QPoint origin);
  void Repaint();
  void RepaintOnParent(const QRect &before, const QRect &after);

  TShapeType Shape = stRectangle;
  TColor BrushColor = clWhite;
  // The parent's shapes, which this one is among while it has a parent.
  QPointer<Layer> Joined;
  // The shape as last drawn, at the device's pixel ratio: a moving shape is
  // copied, not stroked again, at every frame.
  QImage Picture;
};
