// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QStringList>

// The forms were measured in a font a little narrower than any free one, so
// a line may come out a few pixels wider than its designed box. This is the
// font with its letters just close enough together for every line to fit
// the width, or with its natural spacing where they all fit already: the
// letters themselves keep their shapes.
QFont Fitted(QFont font, const QStringList &lines, qreal width);
