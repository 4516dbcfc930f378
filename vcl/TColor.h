// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include <cstdint>

// A colour as 0x00BBGGRR, red in the lowest byte. Values with the top bit set
// name a colour of the desktop's palette instead.
enum TColor : std::uint32_t {
  clBlack = 0x000000,
  clWhite = 0xFFFFFF,
  clRed = 0x0000FF,
  clAqua = 0xFFFF00,
  clYellow = 0x00FFFF,
  clWindow = 0x80000005,
  clWindowText = 0x80000008,
  clBtnFace = 0x8000000F,
};

QColor ToQColor(TColor color);
TColor FromQColor(const QColor &color);
