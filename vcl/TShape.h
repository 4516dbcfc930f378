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
// The parent paints its shapes itself, after its own picture, in the order
// they were made or given to it, beneath its child controls; the shape's own widget stays hidden
// from Qt, so that moving, showing or hiding it repaints only what shows of its old and new place,
// and a panel it passes beneath is left as it is. Whether the shape shows is its own: isHidden()
// and isVisible() here answer for the shape, while through a QWidget pointer they answer for the
// hidden widget. It is moved on screen by setLeft and setTop; QWidget's own move, resize and
// setGeometry change only where the parent paints it next.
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

  void setLeft(int left) { MoveTo({left, y()}); }
  void setTop(int top) { MoveTo({x(), top}); }
  void setVisible(bool visible) override;
  bool isHidden() const { return !Shown; }
  bool isVisible() const { return Shown && parentWidget() && parentWidget()->isVisible(); }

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
  void MoveTo(QPoint to);
  void Repaint();
  void RepaintOnParent(const QRect &before, const QRect &after);
  QRect Place() const;

  TShapeType Shape = stRectangle;
  TColor BrushColor = clWhite;
  // Like a widget, a shape made on a parent not yet shown shows with it; one
  // made without a parent shows once it is given one.
  bool Shown;
  // The parent's shapes, which this one is among while it has a parent.
  QPointer<Layer> Joined;
  // The shape as last drawn, at the device's pixel ratio: a moving shape is
  // copied, not stroked again, at every frame.
  QImage Picture;
};
