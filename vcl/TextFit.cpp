// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TextFit.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

QFont Fitted(QFont font, const QStringList &lines, qreal width) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  const QFontMetricsF natural(font);
  if (std::all_of(lines.begin(), lines.end(),
                  [&](const QString &line) { return natural.horizontalAdvance(line) <= width; }))
    return font;
  // Qt spaces out each glyph cluster it shapes: a letter outside the Basic
  // Multilingual Plane is one, a letter with combining marks one or several
  // as the font has it, and a font may give up its ligatures once spaced.
  // So what a pixel of spacing takes off a line is measured, not counted.
  QFont one = font, two = font;
  one.setLetterSpacing(QFont::AbsoluteSpacing, -1);
  two.setLetterSpacing(QFont::AbsoluteSpacing, -2);
  const QFontMetricsF closer(one), closest(two);
  qreal spacing = 0;
  for (const QString &line : lines) {
    const qreal spaced = closer.horizontalAdvance(line);
    const qreal perPixel = spaced - closest.horizontalAdvance(line);
    const qreal over = spaced + perPixel - width;
    if (over > 0 && perPixel > 0)
      spacing = std::min(spacing, -over / perPixel);
  }
  // Qt keeps the spacing in 64ths of a pixel: rounded down, the line fits.
  font.setLetterSpacing(QFont::AbsoluteSpacing, std::floor(spacing * 64) / 64);
  return font;
}
