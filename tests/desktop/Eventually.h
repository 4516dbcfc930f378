// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

// How long a desktop, a server or the game may take to start on a loaded
// two-core machine; one that has not started by then has failed.
constexpr int StartingTime = 60000; // ms

// Whether the program is there to be run: a test skips only where it is not.
inline bool Installed(const QString &program) {
  return !QStandardPaths::findExecutable(program).isEmpty();
}

// Polls until the condition holds; false if it still does not when time is up.
template <class Condition> bool Eventually(Condition condition, int milliseconds = 10000) {
  const QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired())
      return false;
    QTest::qWait(50);
  }
  return true;
}

// Ends a program the test started: asked to go first, killed if it will not.
inline void End(QProcess &process) {
  if (process.state() == QProcess::NotRunning)
    return;
  process.terminate();
  if (!process.waitForFinished(3000))
    process.kill();
  process.waitForFinished();
}
