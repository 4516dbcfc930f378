// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// A session bus of its own with the desktop's accessibility bus on it, as a
// screen reader's session has them, started for one test and ended with
// it. It waits only by blocking, so it may start before any application
// object exists.

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class AccessibilityBus {
public:
  AccessibilityBus() {
    static const QString launcher = "/usr/libexec/at-spi-bus-launcher";
    if (!QFileInfo(launcher).isExecutable()) {
      Missing = launcher + " is missing: install at-spi2-core";
      return;
    }
    Bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!Bus.waitForStarted()) {
      Missing = "dbus-daemon does not start: install dbus";
      return;
    }
    while (!Bus.canReadLine())
      if (!Bus.waitForReadyRead(10000)) {
        Missing = "the session bus gives no address";
        return;
      }
    Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(Bus.readLine().trimmed()));
    Environment.insert("XDG_RUNTIME_DIR", Runtime.path());
    Accessibility.setProcessEnvironment(Environment);
    Accessibility.start(launcher, {"--launch-immediately"});
    if (!Accessibility.waitForStarted())
      Missing = "at-spi-bus-launcher does not start";
  }

  ~AccessibilityBus() {
    for (QProcess *p : {&Accessibility, &Bus}) {
      if (p->state() == QProcess::NotRunning)
        continue;
      p->terminate();
      if (!p->waitForFinished(3000))
        p->kill();
      p->waitForFinished();
    }
  }

  AccessibilityBus(const AccessibilityBus &) = delete;
  AccessibilityBus &operator=(const AccessibilityBus &) = delete;

  // Why the buses cannot run here; empty when they do.
  QString Missing;
  // This environment with the session bus and a runtime directory of its own.
  QProcessEnvironment Environment;

private:
  QTemporaryDir Runtime;
  QProcess Bus, Accessibility;
};
