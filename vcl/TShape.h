#pragma once

#include "vcl/TColor.h"

#include <QImage>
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
  void setBrushColor(TColor colour);

  // Moving repaints only what shows of the old and the new place: a shape
  // passing beneath a panel leaves the panel as it is.
  void setLeft(int left) { MoveTo({left, y()}); }
  void setTop(int top) { MoveTo({x(), top}); }
  void setVisible(bool visible) override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void DrawPicture(qreal ratio);
  void MoveTo(QPoint to);
  void Repaint();
  bool CanHoldUpdates() const;
  void HoldUpdates(bool hold);
  QRegion Place() const;

  TShapeType Shape = stRectangle;
  TColor BrushColor = clWhite;
  // The shape as last drawn, at the device's pixel ratio: a moving shape is
  // copied, not stroked again, at every frame.
  QImage Picture;
};
