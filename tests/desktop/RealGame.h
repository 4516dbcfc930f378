// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// The real game binary as a player starts it, on whatever display the
// environment names, ended with the test if it is still running.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class RealGame {
public:
  explicit RealGame(const QProcessEnvironment &environment) {
    Process.setProcessEnvironment(environment);
    Process.start(ZANDORIL_BINARY, {});
  }
  ~RealGame() {
    if (Process.state() != QProcess::NotRunning) {
      Process.kill();
      Process.waitForFinished();
    }
  }
  RealGame(const RealGame &) = delete;
  RealGame &operator=(const RealGame &) = delete;

  bool Started() { return Process.waitForStarted(); }
  QProcess &operator*() { return Process; }
  QProcess *operator->() { return &Process; }

private:
  QProcess Process;
};
