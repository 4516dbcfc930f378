// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// A session of its own with the desktop's accessibility bus on it, as a
// screen reader's session has them, started for one test and ended with
// it. It waits only by blocking, so it may start before any application
// object exists.

#include "Eventually.h"
#include "PrivateSession.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class AccessibilityBus {
public:
  AccessibilityBus() {
    static const QString launcher = "/usr/libexec/at-spi-bus-launcher";
    if (!QFileInfo(launcher).isExecutable()) {
      Missing = launcher + " is missing: install at-spi2-core";
      return;
    }
    if (!Installed("dbus-daemon")) {
      Missing = "dbus-daemon is missing: install dbus";
      return;
    }
    if (!Session.Ready()) {
      Failed = "dbus-daemon gives no session bus";
      return;
    }
    Environment = Session.Environment(QProcessEnvironment::systemEnvironment());
    Accessibility.setProcessEnvironment(Environment);
    Accessibility.start(launcher, {"--launch-immediately"});
    if (!Accessibility.waitForStarted())
      Failed = "at-spi-bus-launcher does not start";
  }

  ~AccessibilityBus() { End(Accessibility); }

  AccessibilityBus(const AccessibilityBus &) = delete;
  AccessibilityBus &operator=(const AccessibilityBus &) = delete;

  // What is not installed here for the buses; empty when all is.
  QString Missing;
  // Why, installed, they did not start; empty when they did.
  QString Failed;
  // This environment with the session's bus and directories.
  QProcessEnvironment Environment;

private:
  PrivateSession Session;
  QProcess Accessibility;
};
