// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real game on Wayland: a headless weston as the compositor, the game on
// Qt's wayland platform. Its window maps and shows the playfield, and the
// platform has nothing to complain about.
#include "Eventually.h"
#include "RealGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr const char *Socket = "zandoril-test";

// Runs of pixels along a row: dark, light or neither.
bool Dark(QRgb c) {
  return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
}
bool Light(QRgb c) {
  return qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) > 220;
}

// A row crosses the playfield where it runs through a black panel, a white
// field at least 400 pixels wide and a second black panel, in this order.
bool CrossesThePlayfield(const QImage &image, int y) {
  int stage = 0;
  int run = 0;
  const int needed[] = {100, 400, 100};
  for (int x = 0; x < image.width() && stage < 3; ++x) {
    const QRgb c = image.pixel(x, y);
    run = (stage % 2 == 0 ? Dark(c) : Light(c)) ? run + 1 : 0;
    if (run >= needed[stage]) {
      ++stage;
      run = 0;
    }
  }
  return stage == 3;
}

// The playfield is 574 rows high; squares and balls may break a few rows.
bool ShowsThePlayfield(const QImage &image) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    rows += CrossesThePlayfield(image, y);
  return rows >= 400;
}

class Wayland : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Runtime.isValid());
    Environment.insert("XDG_RUNTIME_DIR", Runtime.path());
    Environment.insert("WAYLAND_DISPLAY", Socket);
    // Nothing may fall back to X.
    Environment.remove("DISPLAY");
    Compositor.setProcessEnvironment(Environment);
    Compositor.setWorkingDirectory(Runtime.path());
    Compositor.setProcessChannelMode(QProcess::MergedChannels);
    // Only with pixman can a screenshot be taken; the debug protocol allows it.
    Compositor.start("weston", {"--backend=headless-backend.so", QString("--socket=") + Socket,
                                "--use-pixman", "--width=1280", "--height=1024", "--no-config",
                                "--idle-time=0", "--debug"});
    const bool up =
        Compositor.waitForStarted() && Eventually([this] {
          return Compositor.state() == QProcess::Running && QFile::exists(Runtime.filePath(Socket));
        });
    if (!up)
      GTEST_SKIP() << "weston cannot start here: " << Compositor.readAll().toStdString();
  }

  void TearDown() override {
    Compositor.terminate();
    if (!Compositor.waitForFinished(3000))
      Compositor.kill();
    Compositor.waitForFinished();
  }

  // What the compositor shows now, as weston's own screenshooter saves it.
  QImage Screenshot() {
    const QDir folder(Runtime.path());
    for (const QString &old : folder.entryList({"*.png"}))
      QFile::remove(folder.filePath(old));
    QProcess shooter;
    shooter.setProcessEnvironment(Environment);
    shooter.setWorkingDirectory(Runtime.path());
    shooter.start("weston-screenshooter", {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
      return {};
    const QStringList saved = folder.entryList({"*.png"});
    return saved.isEmpty() ? QImage() : QImage(folder.filePath(saved.first()));
  }

  int argc = 1;
  char name[8] = "wayland";
  char *argv[2] = {name, nullptr};
  QCoreApplication App{argc, argv};
  QTemporaryDir Runtime;
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  QProcess Compositor;
};

TEST_F(Wayland, TheGameShowsItsPlayfieldQuietly) {
  QProcessEnvironment environment = Environment;
  environment.insert("QT_QPA_PLATFORM", "wayland");
  RealGame game(environment);
  ASSERT_TRUE(game.Started());

  QImage shown;
  EXPECT_TRUE(Eventually([&] {
    shown = Screenshot();
    return ShowsThePlayfield(shown);
  })) << "no playfield on the screen";
  // Some time on the screen for late complaints.
  QTest::qWait(500);
  EXPECT_EQ(game->state(), QProcess::Running);
  EXPECT_EQ(game->readAllStandardError().toStdString(), "");
}

} // namespace
