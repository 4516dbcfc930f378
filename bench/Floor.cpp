// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "bench/Floor.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstdlib>

namespace {

constexpr int FieldW = 825;
constexpr int FieldH = 574;
constexpr int Middle = (FieldH - 1) / 2;

} // namespace

// Where a new game and the first shots put the game's shapes.
FloorField::FloorField(Drawing drawing, bool text)
    : Items{{
          {QRect(FieldW - 180, Middle - 30, 60, 60), false, QColor(0, 255, 255), 0, 2},
          {QRect(130, Middle - 30, 60, 60), false, QColor(255, 255, 0), 0, 3},
          {QRect(0, Middle - 15, 30, 30), true, Qt::red, 4, 0},
          {QRect(FieldW - 1, Middle - 15, 30, 30), true, Qt::red, -4, 0},
      }},
      Mode(drawing), Text(text) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setWindowTitle("floor");
  resize(FieldW, FieldH);
}

void FloorField::Move(Item &item, int left, int top) {
  const QRect old = item.Box;
  item.Box.moveTo(left, top);
  update(old.united(item.Box).adjusted(-1, -1, 1, 1));
}

void FloorField::Tick() {
  for (Item &item : Items) {
    const QRect &b = item.Box;
    if (item.Dx > 0) {
      // Fired again at once from the left edge when it has crossed.
      Move(item, b.left() + 30 > FieldW + 6 - 125 ? 0 : b.left() + 4, b.top());
    } else if (item.Dx < 0) {
      Move(item, b.left() - 30 < 125 ? FieldW - 1 : b.left() - 4, b.top());
    } else if (b.top() > 0 && b.top() + 60 < FieldH - 1) {
      Move(item, b.left(), b.top() + item.Dy);
    } else {
      item.Dy = b.top() <= 0 ? std::abs(item.Dy) : -std::abs(item.Dy);
      Move(item, b.left(), b.top() + item.Dy);
    }
  }
}

// Outlines on the outermost pixels, corners rounded a quarter of the side.
void FloorField::Draw(QPainter &p, const Item &item, QPointF at) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(item.Fill);
  const QRectF box = QRectF(at, item.Box.size()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (item.Round)
    p.drawEllipse(box);
  else
    p.drawRoundedRect(box, box.width() / 8, box.height() / 8);
}

// Each shape with a painter clipped to its own box: a single clip rect takes
// the raster engine's fast path, the whole changed region does not.
void FloorField::paintEvent(QPaintEvent *event) {
  QPainter p(this);
  for (const QRect &r : event->region())
    p.fillRect(r, Qt::white);
  const QRect line(352, 12, 43, 16);
  if (Text && event->region().intersects(line))
    p.drawText(line, Qt::AlignLeft | Qt::AlignTop, "Level:");
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const Item &item = Items[i];
    if (!event->region().intersects(item.Box))
      continue;
    if (Mode == Drawn) {
      p.setClipRect(item.Box);
      Draw(p, item, item.Box.topLeft());
      continue;
    }
    QPixmap &picture = Pictures[i];
    if (picture.isNull()) {
      const qreal ratio = devicePixelRatioF();
      picture = QPixmap(item.Box.size() * ratio);
      picture.setDevicePixelRatio(ratio);
      picture.fill(Qt::transparent);
      QPainter pp(&picture);
      Draw(pp, item, QPointF(0, 0));
    }
    p.drawPixmap(item.Box.topLeft(), picture);
  }
}
