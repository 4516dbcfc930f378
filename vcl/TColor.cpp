#include "vcl/TColor.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor colour) {
  switch (colour) {
  case clWindow:
    return QGuiApplication::palette().color(QPalette::Base);
  case clWindowText:
    return QGuiApplication::palette().color(QPalette::WindowText);
  case clBtnFace:
    return QGuiApplication::palette().color(QPalette::Button);
  default:
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  }
}

TColor FromQColor(const QColor &colour) {
  return TColor(std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 |
                std::uint32_t(colour.blue()) << 16);
}
