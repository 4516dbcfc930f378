// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TColor.h"

#include <QGuiApplication>
#include <QPalette>

// Converts colours both ways, looking palette names up at each call, so a stored QColor misses
// later palette changes.
QColor ToQColor(TColor color) {
  switch (color) {
  case clWindow:
    return QGuiApplication::palette().color(QPalette::Base);
  case clWindowText:
    return QGuiApplication::palette().color(QPalette::WindowText);
  case clBtnFace:
    return QGuiApplication::palette().color(QPalette::Button);
  default:
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  }
}

// Alpha is dropped and the top bit stays clear, so clWindow passed through both functions returns
// as a fixed colour.
TColor FromQColor(const QColor &color) {
  return TColor(std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 |
                std::uint32_t(color.blue()) << 16);
}
