// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TForm.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a form's frame first goes, for a window of that size and a frame of
// those margins (none while the window system has not told them) in the
// area, the available area of the main form's screen. Designed places count
// from the area's top-left; centring centres the whole frame in it. A frame
// that does not fit is moved up and left as far as it must, but never past
// the area's top-left, so its title bar stays within reach. A designed place
// of 0, 0 is what a form description without Left and Top leaves: no place
// of its own, and the window system's choice stands.
std::optional<QPoint> FirstPlace(TForm::TPosition position, QPoint designed, QSize size,
                                 QMargins frame, const QRect &area);

// Where a frame at that top-left goes when its form is shown again once the
// main form has gone from one area to another: the same place in the new
// area, kept within it as above.
QPoint FollowingPlace(QPoint at, QSize outer, const QRect &from, const QRect &to);
