// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real game as a screen reader finds it over AT-SPI: on a session bus of
// its own, with the desktop's accessibility bus, under openbox, walked by a
// small Python program with pyatspi.
#include "AccessibilityBus.h"
#include "DesktopApplication.h"
#include "RealGame.h"
#include "XDesktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// What the reader is told of one object.
struct Told {
  QString Window, Role, Name, Description;
  bool Showing = false;
  QStringList LabelledBy, LabelFor;
};

QStringList Strings(const QJsonValue &list) {
  QStringList out;
  for (const QJsonValue &v : list.toArray())
    out << v.toString();
  return out;
}

class Reader : public ::testing::Test {
protected:
  void SetUp() override {
    if (!Stack.Missing.isEmpty())
      GTEST_SKIP() << Stack.Missing.toStdString();
    ASSERT_TRUE(Stack.Failed.isEmpty()) << Stack.Failed.toStdString();
    ASSERT_TRUE(Desktop.Ready()) << "Xvfb or openbox did not start";
    Environment = Stack.Environment;
    Environment.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
  }

  void TearDown() override { Game.reset(); }

  // Starts the game for a screen reader and walks its windows.
  std::vector<Told> Walk() {
    QProcessEnvironment game = Environment;
    game.insert("QT_QPA_PLATFORM", "xcb");
    game.insert("QT_ACCESSIBILITY", "1");
    game.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    Game.emplace(game);
    if (!Game->Started())
      return {};
    QProcess walker;
    walker.setProcessEnvironment(Environment);
    walker.start("/usr/bin/python3", {ZANDORIL_SOURCE "/tests/desktop/atspi-walk",
                                      QString::number((*Game)->processId())});
    if (!walker.waitForStarted() || !walker.waitForFinished(120000)) {
      walker.kill();
      walker.waitForFinished();
      ADD_FAILURE() << "the walker did not finish";
      return {};
    }
    Status = walker.exitCode();
    Errors = QString::fromUtf8(walker.readAllStandardError());
    std::vector<Told> all;
    for (const QByteArray &line : walker.readAllStandardOutput().split('\n')) {
      const QJsonObject o = QJsonDocument::fromJson(line).object();
      if (o.isEmpty())
        continue;
      all.push_back({o["window"].toString(), o["role"].toString(), o["name"].toString(),
                     o["description"].toString(), o["showing"].toBool(), Strings(o["labelled_by"]),
                     Strings(o["label_for"])});
    }
    return all;
  }

  DesktopApplication App;
  AccessibilityBus Stack;
  XDesktop Desktop{{1280, 1024}};
  QProcessEnvironment Environment;
  std::optional<RealGame> Game;
  int Status = -1;
  QString Errors;
};

// One object a reader meets, found by its window, role and name.
struct Heard {
  const char *Name;
  const char *Window, *Role, *Text;
  bool Showing;
  const char *Description = "";
  const char *LabelledBy = nullptr;
  const char *LabelFor = nullptr;
};

// During play, as the game opens; the hidden result boxes are named too.
const Heard Expected[] = {
    {"LevelLabel", "main", "label", "Level:", true, "", nullptr, "Level:"},
    {"LevelBox", "main", "text", "Level:", true, "", "Level:"},
    {"MissedLabel", "main", "label", "You've missed", false, "", nullptr, "You've missed"},
    {"MissedBox", "main", "text", "You've missed", false, "", "You've missed"},
    {"Times", "main", "label", "times", false},
    {"TookYouLabel", "main", "label", "And it took you", false, "", nullptr, "And it took you"},
    {"TimeBox", "main", "text", "And it took you", false, "", "And it took you"},
    {"SecondsToFinish", "main", "label", "seconds to finish", false},
    {"HitSquares", "main", "label", "hit squares", true},
    {"Edit1", "colours", "text", "Colour of the left square", true, "yellow, #ffff00"},
    {"Edit2", "colours", "text", "Colour of the right square", true, "aqua, #00ffff"},
    {"Edit3", "colours", "text", "Colour of the left bullet", true, "red, #ff0000"},
    {"Edit4", "colours", "text", "Colour of the right bullet", true, "red, #ff0000"},
};

// One walk serves every row: starting the stack takes seconds.
TEST_F(Reader, NamesLabelsAndColoursAreWhatAPlayerSees) {
  const std::vector<Told> walked = Walk();
  if (Status == 77)
    GTEST_SKIP() << Errors.toStdString();
  ASSERT_EQ(Status, 0) << Errors.toStdString();
  for (const Heard &h : Expected) {
    SCOPED_TRACE(h.Name);
    std::vector<const Told *> found;
    for (const Told &t : walked)
      if (t.Window == h.Window && t.Role == h.Role && t.Name == h.Text)
        found.push_back(&t);
    ASSERT_FALSE(found.empty()) << "nothing of that name";
    // "hit squares" stands on both panels; the others are one of a kind.
    for (const Told *t : found) {
      EXPECT_EQ(t->Showing, h.Showing);
      EXPECT_EQ(t->Description, h.Description);
      EXPECT_EQ(t->LabelledBy, h.LabelledBy ? QStringList{h.LabelledBy} : QStringList{});
      EXPECT_EQ(t->LabelFor, h.LabelFor ? QStringList{h.LabelFor} : QStringList{});
    }
  }
  // The four shapes are pictures on the playfield, the squares showing and
  // the balls not yet fired.
  int pictures = 0, showing = 0;
  for (const Told &t : walked)
    if (t.Window == "main" && t.Role == "image") {
      ++pictures;
      showing += t.Showing;
    }
  EXPECT_EQ(pictures, 4);
  EXPECT_EQ(showing, 2);
  // Every box a number is written into has a name of its own.
  for (const Told &t : walked) {
    if (t.Window == "main" && t.Role == "text") {
      EXPECT_FALSE(t.Name.isEmpty()) << "a box saying only " << t.Description.toStdString();
    }
  }
}

} // namespace
