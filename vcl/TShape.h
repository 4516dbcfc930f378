// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TColor.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

// A filled outline drawn on its parent. It takes no input, so clicks fall
// through to what lies beneath.
class TShape : public QWidget {
  Q_OBJECT
public:
  enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

  explicit TShape(QWidget *parent = nullptr);

  TShapeType shape() const { return Shape; }
  void setShape(TShapeType shape);
  TColor brushColor() const { return BrushColor; }
  void setBrushColor(TColor color);

  // Moving repaints only what shows of the old and the new place: a shape
  // passing beneath a panel leaves the panel as it is.
  void setLeft(int left) { MoveTo({left, y()}); }
  void setTop(int top) { MoveTo({x(), top}); }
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
  void paintEvent(QPaintEvent *event) override;

private:
  void DrawPicture(qreal ratio);
  void MoveTo(QPoint to);
  void Repaint();
  void RepaintOnParent(const QRect &before, const QRect &after);
  bool CanHoldUpdates() const;
  void HoldUpdates(bool hold);
  QRect Place() const;

  TShapeType Shape = stRectangle;
  TColor BrushColor = clWhite;
  // The shape as last drawn, at the device's pixel ratio: a moving shape is
  // copied, not stroked again, at every frame.
  QImage Picture;
};
