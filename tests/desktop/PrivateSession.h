// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// A runtime directory, configuration directory and session bus of its own
// for one desktop, so that desktops started side by side never meet, and
// the environment that points programs at them. It waits only by blocking,
// so it may start before any application object exists.

#include "Eventually.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class PrivateSession {
public:
  PrivateSession() {
    if (!Runtime.isValid())
      return;
    Bus.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1",
                              "--address=unix:path=" + Runtime.filePath("bus")});
    if (!Bus.waitForStarted())
      return;
    while (!Bus.canReadLine())
      if (!Bus.waitForReadyRead(StartingTime))
        return;
    Address = QString::fromLocal8Bit(Bus.readLine().trimmed());
  }

  ~PrivateSession() { End(Bus); }

  PrivateSession(const PrivateSession &) = delete;
  PrivateSession &operator=(const PrivateSession &) = delete;

  bool Ready() const { return !Address.isEmpty(); }
  QString Path(const QString &name) const { return Runtime.filePath(name); }

  // The environment given with the session's own directories and bus.
  QProcessEnvironment Environment(QProcessEnvironment environment) const {
    environment.insert("XDG_RUNTIME_DIR", Runtime.path());
    environment.insert("XDG_CONFIG_HOME", Runtime.filePath("config"));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", Address);
    return environment;
  }

  // Points this process, and so every program it starts, at the session.
  void Enter() const {
    const QProcessEnvironment mine = Environment({});
    for (const QString &name : mine.keys())
      qputenv(name.toLocal8Bit().constData(), mine.value(name).toLocal8Bit());
  }

private:
  QTemporaryDir Runtime;
  QProcess Bus;
  QString Address;
};
