// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TStyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QStyleOption>

QPixmap ReadPng(const QString &file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// Under an icon theme the arrow is left to Fusion, which may take the theme's.
QIcon TStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                           const QWidget *widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton || !QIcon::themeName().isEmpty())
    return QProxyStyle::standardIcon(which, option, widget);
  const Qt::LayoutDirection direction =
      option ? option->direction : QGuiApplication::layoutDirection();
  const QString name = QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-") +
                       (direction == Qt::RightToLeft ? "rtl-" : "");
  QIcon icon;
  for (const char *size : {"8", "16", "32"})
    icon.addPixmap(ReadPng(name + size + ".png"));
  return icon;
}
