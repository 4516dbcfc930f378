// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TButton.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

TButton::TButton(QWidget *parent) : TControlOf<QPushButton>(parent) {
  setAutoDefault(true);
  // A button keeps the desktop's face whatever colour its parent takes, and
  // so the style's cached pictures of it stay valid.
  QPalette own = QApplication::palette(this);
  own.setResolveMask(~QPalette::ResolveMask(0));
  setPalette(own);
}

// Disabled only through its parent, the button keeps its look (see
// setEnabled): its colours already are, and the style must not draw it as
// disabled either.
void TButton::paintEvent(QPaintEvent *) {
  QStylePainter painter(this);
  // A painter writes in the application's direction, which Qt's translation
  // may turn; the caption keeps the button's.
  painter.setLayoutDirection(layoutDirection());
  QStyleOptionButton option;
  initStyleOption(&option);
  if (!testAttribute(Qt::WA_ForceDisabled))
    option.state |= QStyle::State_Enabled;
  // Each end and replay gives the button a palette of colours it had before
  // but with a new key; painting with the first palette of those colours
  // lets the style find its cached pictures instead of storing them anew.
  const auto same = std::find_if(Painted.begin(), Painted.end(), [&](const QPalette &p) {
    return p == option.palette && p.resolveMask() == option.palette.resolveMask();
  });
  if (same != Painted.end()) {
    // Equal palettes may differ in the group to paint with.
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    option.palette = *same;
    option.palette.setCurrentColorGroup(group);
  } else if (Painted.size() < 4)
    Painted.push_back(option.palette);
  painter.drawControl(QStyle::CE_PushButton, option);
}
