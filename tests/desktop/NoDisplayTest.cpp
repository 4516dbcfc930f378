// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real game started where there is no display at all, as from a text
// console or a service: it says so in one line and fails, without an abort
// that crash reporters would count.
#include "RealGame.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(NoDisplay, TheGameSaysWhatIsMissingAndExitsWithStatusOne) {
  int argc = 1;
  char name[] = "nodisplay";
  char *argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  // A runtime directory without a Wayland socket, whatever session runs this.
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(variable);
  environment.insert("XDG_RUNTIME_DIR", runtime.path());

  RealGame game(environment);
  ASSERT_TRUE(game.Started());
  ASSERT_TRUE(game->waitForFinished(30000));
  EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game->exitCode(), 1);
  EXPECT_EQ(game->readAllStandardError().toStdString(), ZANDORIL_BINARY
            ": no display to open the game's windows on: set DISPLAY (X11) or "
            "WAYLAND_DISPLAY (Wayland), or choose a platform with QT_QPA_PLATFORM\n");
  EXPECT_EQ(game->readAllStandardOutput().toStdString(), "");
}
