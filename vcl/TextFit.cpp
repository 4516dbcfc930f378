// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TextFit.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

QFont Fitted(QFont font, const QStringList &lines, qreal width) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  const QFontMetricsF natural(font);
  qreal spacing = 0;
  for (const QString &line : lines) {
    const qreal over = natural.horizontalAdvance(line) - width;
    // The spacing comes after every letter, the last one too.
    if (over > 0)
      spacing = std::min(spacing, -over / qreal(line.size()));
  }
  // Qt keeps the spacing in 64ths of a pixel: rounded down, the line fits.
  font.setLetterSpacing(QFont::AbsoluteSpacing, std::floor(spacing * 64) / 64);
  return font;
}
