// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/Placement.h"

#include <algorithm>

namespace {
// The nearest top-left at which a frame of that size lies inside the area,
// or, larger than the area, the area's top-left.
QPoint Within(QPoint at, QSize outer, const QRect &area) {
  at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
  return at;
}
} // namespace

std::optional<QPoint> FirstPlace(TForm::TPosition position, QPoint designed, QSize size,
                                 QMargins frame, const QRect &area) {
  if (position == TForm::poDesigned && designed == QPoint(0, 0))
    return std::nullopt;
  const QSize outer = size.grownBy(frame);
  QPoint at = area.topLeft() + designed;
  if (position == TForm::poScreenCenter)
    at = area.topLeft() +
         QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
  return Within(at, outer, area);
}

QPoint FollowingPlace(QPoint at, QSize outer, const QRect &from, const QRect &to) {
  return Within(at - from.topLeft() + to.topLeft(), outer, to);
}
