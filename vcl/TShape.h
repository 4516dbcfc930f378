// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TColor.h"
#include "vcl/TGraphicControl.h"

#include <QImage>

// A filled outline, a graphic control: its parent paints it.
class TShape : public TGraphicControl {
  Q_OBJECT
public:
  enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

  explicit TShape(QWidget *parent = nullptr);

  TShapeType shape() const { return Shape; }
  void setShape(TShapeType shape);
  TColor brushColor() const { return BrushColor; }
  void setBrushColor(TColor color);

protected:
  void Paint(QPainter &p, const QRect &part, QPoint origin) const override;

private:
  void DrawPicture(qreal ratio) const;

  TShapeType Shape = stRectangle;
  TColor BrushColor = clWhite;
  // The shape as last drawn, at the device's pixel ratio: a moving shape is
  // copied, not stroked again, at every frame.
  mutable QImage Picture;
};
