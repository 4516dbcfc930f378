#include "vcl/TShape.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setShape(TShapeType shape) {
  if (Shape != shape) {
    Shape = shape;
    update();
  }
}

void TShape::setBrushColor(TColor colour) {
  if (BrushColor != colour) {
    BrushColor = colour;
    update();
  }
}

void TShape::paintEvent(QPaintEvent *event) {
  QPainter p(this);
  // With a clip of its own the painter strokes the outline on its fast path.
  p.setClipRect(event->rect());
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
