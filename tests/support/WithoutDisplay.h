// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// How the game's binary ended: its status and what it wrote.
struct Ended {
  QProcess::ExitStatus status;
  int code;
  std::string out;
  std::string err;
};

// The game's binary, ZANDORIL_BINARY, started where there is no display:
// no DISPLAY, no Wayland display, no platform chosen, and a runtime
// directory of its own without a Wayland socket, whatever session runs the
// test. A test may add to Environment before it runs the game.
class WithoutDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Runtime.isValid());
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
      Environment.remove(variable);
    Environment.insert("XDG_RUNTIME_DIR", Runtime.path());
  }

  // Ended as told; out, when given, is where standard output goes.
  Ended Run(const QStringList &arguments, const QString &out = {}) {
    QProcess game;
    game.setProcessEnvironment(Environment);
    if (!out.isEmpty())
      game.setStandardOutputFile(out);
    game.start(ZANDORIL_BINARY, arguments);
    EXPECT_TRUE(game.waitForStarted());
    if (!game.waitForFinished(30000)) {
      game.kill();
      game.waitForFinished();
      ADD_FAILURE() << "the game did not end";
    }
    return {game.exitStatus(), game.exitCode(), game.readAllStandardOutput().toStdString(),
            game.readAllStandardError().toStdString()};
  }

  QTemporaryDir Runtime;
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
};
