// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TEdit.h"

#include <QApplication>

namespace {

// A colour as a screen reader says it: the name of a named one, and its
// red, green and blue as #rrggbb.
QString Described(TColor color) {
  const QString code = ToQColor(color).name();
  switch (color) {
  case clBlack:
    return "black, " + code;
  case clWhite:
    return "white, " + code;
  case clRed:
    return "red, " + code;
  case clAqua:
    return "aqua, " + code;
  case clYellow:
    return "yellow, " + code;
  default:
    return code;
  }
}

} // namespace

TEdit::TEdit(QWidget *parent) : TControlOf<QLineEdit>(parent) {
  BackgroundRole = QPalette::Base;
  Color = clWindow;
  // The sunken frame is the desktop's, whatever the colour behind the box:
  // the style draws it from the window colour, which would be the parent's,
  // and on a black panel it would be black.
  const QPalette desktop = QApplication::palette(this);
  QPalette p = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (auto role : {QPalette::Window, QPalette::Light, QPalette::Midlight, QPalette::Mid,
                      QPalette::Dark, QPalette::Shadow})
      p.setBrush(group, role, desktop.brush(group, role));
  setPalette(p);
}

void TEdit::setColor(TColor color) {
  TControlOf<QLineEdit>::setColor(color);
  const bool desktopsOwn = (color & 0x80000000) != 0;
  setAccessibleDescription(desktopsOwn ? QString() : Described(color));
}

// A box lays out its text in a new font only once it is on screen: a hidden
// box, or one whose window has not opened yet, would load a font that
// nothing shows, maybe for the whole run.
void TEdit::changeEvent(QEvent *event) {
  if (event->type() == QEvent::FontChange && !isVisible()) {
    FontWaiting = true;
    QWidget::changeEvent(event);
    return;
  }
  TControlOf<QLineEdit>::changeEvent(event);
}

void TEdit::showEvent(QShowEvent *event) {
  if (FontWaiting) {
    FontWaiting = false;
    QEvent fontChange(QEvent::FontChange);
    TControlOf<QLineEdit>::changeEvent(&fontChange);
  }
  TControlOf<QLineEdit>::showEvent(event);
}
