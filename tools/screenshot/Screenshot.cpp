// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Plays the real game on an X display through xdotool and saves two pictures
// of its window into the folder given: playing.png with both balls in flight,
// and result.png once twenty hits have ended the game.
#include "RealWindow.h"
#include <QDir>
#include <QElapsedTimer>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

bool IsRed(QColor c) {
  return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool IsBlack(QColor c) {
  return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// Columns where a run of red starts along a row, inside the playfield
// between the two panels.
std::vector<int> BallsAt(const QImage &image, int row) {
  std::vector<int> starts;
  bool inside = false;
  for (int x = 125; x < 710 && x < image.width(); ++x) {
    const bool red = IsRed(image.pixelColor(x, row));
    if (red && !inside)
      starts.push_back(x);
    inside = red;
  }
  return starts;
}

bool Save(const QImage &image, const QString &path) {
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
  }
  std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
  return true;
}

} // namespace

int main(int argc, char *argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(folder.path());

  QProcess game;
  game.start(ZANDORIL_BINARY, {});
  if (!game.waitForStarted()) {
    std::fprintf(stderr, "the game did not start\n");
    return 1;
  }
  const auto main = FindWindow("Shoot the squares!");
  if (!main) {
    std::fprintf(stderr, "the main window never appeared\n");
    return 1;
  }
  const QRect frame = Geometry(*main);
  // The client area of 574 rows lies below the menu bar.
  const int menu = frame.height() - 574;
  const auto click = [&](int x, int y) {
    Xdotool({"mousemove", QString::number(frame.x() + x), QString::number(frame.y() + menu + y),
             "click", "1"});
  };
  const auto fireBoth = [&] {
    click(767, 292);
    click(61, 292);
  };
  const int line = menu + 286;
  const auto ended = [&](const QImage &image) {
    for (const QPoint p : {QPoint(300, 200), QPoint(500, 200), QPoint(300, 500), QPoint(500, 500)})
      if (!IsBlack(image.pixelColor(p.x(), menu + p.y())))
        return false;
    return true;
  };

  // Some seconds of play first, so that the picture shows some hits.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 8000) {
    fireBoth();
    QTest::qWait(100);
  }

  // Both balls well inside the playfield, apart, neither yet at a square.
  bool playing = false;
  for (int shot = 0; shot < 50 && !playing; ++shot) {
    fireBoth();
    for (int i = 0; i < 100 && !playing; ++i) {
      QTest::qWait(5);
      const QImage image = Grab(*main);
      const std::vector<int> balls = BallsAt(image, line);
      if (balls.size() == 2 && balls[0] > 220 && balls[1] < 600 && balls[1] - balls[0] > 150) {
        if (!Save(image, folder.filePath("playing.png")))
          return 1;
        playing = true;
      }
    }
  }
  if (!playing) {
    std::fprintf(stderr, "never saw both balls in flight\n");
    return 1;
  }

  // Twenty hits take about a minute of shooting; give it a few.
  bool done = false;
  clock.restart();
  while (clock.elapsed() < 300000 && !done) {
    fireBoth();
    QTest::qWait(100);
    done = ended(Grab(*main));
  }
  if (!done) {
    std::fprintf(stderr, "the game did not end in time\n");
    return 1;
  }
  QTest::qWait(500);
  if (!Save(Grab(*main), folder.filePath("result.png")))
    return 1;

  Xdotool({"windowfocus", "--sync", QString::number(*main)});
  Xdotool({"key", "ctrl+q"});
  if (!game.waitForFinished(10000)) {
    game.kill();
    game.waitForFinished();
  }
  return 0;
}
