#pragma once

#include "vcl/TColor.h"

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

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  TShapeType Shape = stRectangle;
  TColor BrushColor = clWhite;
};
