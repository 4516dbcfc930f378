// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>
#include <QProxyStyle>
#include <QString>

// Reads a PNG file as the PNG it is: left to guess, Qt loads every image
// plugin to ask each whether it reads the format.
QPixmap ReadPng(const QString &file);

// Fusion, whose menu bars each ask for the arrow of their extension button
// as they are made: that arrow's pictures, PNG files among Qt's own, are read
// as such. Everything else is Fusion's.
class TStyle : public QProxyStyle {
  Q_OBJECT
public:
  TStyle() : QProxyStyle("Fusion") {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                     const QWidget *widget) const override;
};
