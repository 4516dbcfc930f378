// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TShape.h"

#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget *parent) : TGraphicControl(parent) {}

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
// setter noticing, so those two are checked here.
void TShape::Paint(QPainter &p, const QRect &part, QPoint origin) const {
  const qreal ratio = p.device()->devicePixelRatioF();
  if (Picture.isNull() || Picture.devicePixelRatio() != ratio ||
      Picture.deviceIndependentSize() != QSizeF(size()))
    DrawPicture(ratio);
  const QRectF target(part);
  p.drawImage(target, Picture, QRectF((target.topLeft() - origin) * ratio, target.size() * ratio));
}
