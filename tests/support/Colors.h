// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TColor.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <ostream>

inline void PrintTo(TColor c, std::ostream *os) {
  *os << "0x" << std::hex << std::uint32_t(c) << std::dec;
}
inline void PrintTo(const QColor &c, std::ostream *os) {
  *os << c.name().toStdString();
}

// How a colour of the form descriptions shows on the screen. The bytes are
// written out here, so that a fault in the component layer's own conversion
// cannot hide behind itself; the desktop's colours are the application's.
inline QColor OnScreen(TColor c) {
  switch (c) {
  case clBlack:
    return QColor(0, 0, 0);
  case clWhite:
    return QColor(255, 255, 255);
  case clRed:
    return QColor(255, 0, 0);
  case clAqua:
    return QColor(0, 255, 255);
  case clYellow:
    return QColor(255, 255, 0);
  case clWindow:
    return QGuiApplication::palette().color(QPalette::Base);
  case clWindowText:
    return QGuiApplication::palette().color(QPalette::WindowText);
  case clBtnFace:
    return QGuiApplication::palette().color(QPalette::Button);
  }
  // Not a named colour: nothing on the screen compares equal to it.
  return {};
}

// The colour a control paints at its centre, hidden or not: a widget or a
// shape, which its parent paints.
template <class Control> QColor PaintedAtCentre(Control *c) {
  return c->grab().toImage().pixelColor(c->rect().center());
}
