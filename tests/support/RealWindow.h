// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// Drives a real window of another process on an X display through xdotool.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <optional>

inline QString Xdotool(const QStringList &arguments) {
  QProcess p;
  p.start("xdotool", arguments);
  p.waitForFinished(5000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The first mapped window with exactly this title, waiting for it to appear.
inline std::optional<WId> FindWindow(const QString &title) {
  for (int i = 0; i < 100; ++i) {
    const QString found = Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
    if (!found.isEmpty())
      return found.split('\n').first().toULongLong();
    QTest::qWait(100);
  }
  return std::nullopt;
}

inline QRect Geometry(WId window) {
  QRect r;
  for (const QString &line :
       Xdotool({"getwindowgeometry", "--shell", QString::number(window)}).split('\n')) {
    const auto kv = line.split('=');
    if (kv.size() != 2)
      continue;
    const int v = kv[1].toInt();
    if (kv[0] == "X")
      r.moveLeft(v);
    else if (kv[0] == "Y")
      r.moveTop(v);
    else if (kv[0] == "WIDTH")
      r.setWidth(v);
    else if (kv[0] == "HEIGHT")
      r.setHeight(v);
  }
  return r;
}

inline QImage Grab(WId window) {
  return QGuiApplication::primaryScreen()->grabWindow(window).toImage();
}
