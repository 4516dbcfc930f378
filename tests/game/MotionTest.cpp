// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// When the playfield moves and the clock counts: the motion runs only while
// the game is neither paused, nor on the result screen, nor behind a dialog,
// and the clock stops for Pause alone.
#include "tests/game/GameFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Clock.h"

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using game::Box;
using game::Display;
using game::Shape;
using game::Switch;

namespace {

// What the player does, and what the window reports to the rules of it.
enum class Act { Pause, NewGame, Replay, OpenDialog, CloseDialog };
const char *Name(Act act) {
  switch (act) {
  case Act::Pause:
    return "Pause";
  case Act::NewGame:
    return "NewGame";
  case Act::Replay:
    return "Replay";
  case Act::OpenDialog:
    return "OpenDialog";
  case Act::CloseDialog:
    return "CloseDialog";
  }
  return "";
}

constexpr bool On = true;
constexpr bool Off = false;

struct Step {
  Act What;
  bool Motion; // Timer1 afterwards
  bool Clock;  // Timer2 afterwards
};

enum class From { Play, ResultScreen };

struct Course {
  const char *Name;
  From Start;
  std::vector<Step> Steps;
};
void PrintTo(const Course &c, std::ostream *os) {
  *os << c.Name;
}

// The first five walk the result screen as the window's own table does.
const Course Courses[] = {
    {"PauseTwice", From::ResultScreen, {{Act::Pause, Off, Off}, {Act::Pause, Off, On}}},
    {"NewGameThenPauseTwice",
     From::ResultScreen,
     {{Act::NewGame, Off, On}, {Act::Pause, Off, Off}, {Act::Pause, Off, On}}},
    {"PauseThenReplay",
     From::ResultScreen,
     {{Act::Pause, Off, Off}, {Act::Replay, Off, Off}, {Act::Pause, On, On}}},
    {"PauseTwiceThenReplay",
     From::ResultScreen,
     {{Act::Pause, Off, Off}, {Act::Pause, Off, On}, {Act::Replay, On, On}}},
    {"Replay", From::ResultScreen, {{Act::Replay, On, On}, {Act::Pause, Off, Off}}},
    {"DialogOnTheResultScreen",
     From::ResultScreen,
     {{Act::OpenDialog, Off, On}, {Act::CloseDialog, Off, On}}},
    {"DialogDuringPauseOnTheResultScreen",
     From::ResultScreen,
     {{Act::Pause, Off, Off},
      {Act::OpenDialog, Off, Off},
      {Act::CloseDialog, Off, Off},
      {Act::Pause, Off, On}}},
    {"Dialog", From::Play, {{Act::OpenDialog, Off, On}, {Act::CloseDialog, On, On}}},
    {"DialogDuringPause",
     From::Play,
     {{Act::Pause, Off, Off},
      {Act::OpenDialog, Off, Off},
      {Act::CloseDialog, Off, Off},
      {Act::Pause, On, On}}},
    {"NewGameDuringPause",
     From::Play,
     {{Act::Pause, Off, Off}, {Act::NewGame, Off, Off}, {Act::Pause, On, On}}},
    {"NewGameInPlay", From::Play, {{Act::NewGame, On, On}}},
};

// Everything on the playfield that the motion could change.
using Picture = std::tuple<int, int, int, int, bool, bool, std::string, std::string>;

class MotionRule : public RulesTable<Course> {
protected:
  // Ends the game with the left ball still in flight, as a player would.
  void Finish() {
    ScoreHits(19, true);
    game.Fire2ButtonClick();
    ScoreHit(RightSquare);
    ASSERT_TRUE(field.IsShown(Display::TheEnd));
    ASSERT_TRUE(field.At(Shape::Bullet2).Visible);
  }

  void Do(Act act) {
    switch (act) {
    case Act::Pause:
      Mark = !Mark;
      return game.PauseClick(Mark);
    case Act::NewGame:
      return game.FormShow();
    case Act::Replay:
      return game.Replay();
    case Act::OpenDialog:
      return game.DialogShown();
    case Act::CloseDialog:
      return game.DialogClosed();
    }
  }

  // Lets time pass as the timers would deliver it, each while it is enabled.
  void Pass(int ms) {
    Time.Pass(
        ms,
        [this] {
          if (field.IsEnabled(Switch::Timer2)) {
            game.Timer2Timer();
          }
        },
        [this] {
          if (field.IsEnabled(Switch::Timer1)) {
            Tick();
          }
        });
  }

  Picture PictureNow() const {
    return {field.At(Shape::Bullet).Left,    field.At(Shape::Bullet2).Left,
            field.At(Shape::TargetCube).Top, field.At(Shape::Target2Cube).Top,
            field.At(Shape::Bullet).Visible, field.At(Shape::Bullet2).Visible,
            field.Text(Box::MissedBox),      field.Text(Box::TimeBox)};
  }

  bool Mark = false; // the Pause item's check mark
  Clock Time;
};

TEST_P(MotionRule, RunsOnlyWhileNeitherPausedNorFinishedNorBehindADialog) {
  if (GetParam().Start == From::ResultScreen) {
    ASSERT_NO_FATAL_FAILURE(Finish());
  }
  ASSERT_EQ(field.IsEnabled(Switch::Timer1), GetParam().Start == From::Play);
  ASSERT_TRUE(field.IsEnabled(Switch::Timer2));
  const std::string missed = field.Text(Box::MissedBox);
  const std::string took = field.Text(Box::TimeBox);
  // The player looks at the field for a while; the clock runs on.
  Pass(3000);

  for (const Step &step : GetParam().Steps) {
    SCOPED_TRACE(std::string("after ") + Name(step.What));
    Do(step.What);
    EXPECT_EQ(field.IsEnabled(Switch::Timer1), step.Motion);
    EXPECT_EQ(field.IsEnabled(Switch::Timer2), step.Clock);
    const Picture before = PictureNow();
    const int seconds = State().Seconds;
    Pass(3000);
    if (step.Motion) {
      EXPECT_NE(field.At(Shape::TargetCube).Top, std::get<2>(before));
    } else {
      EXPECT_EQ(PictureNow(), before);
    }
    EXPECT_EQ(State().Seconds, step.Clock ? seconds + 3 : seconds);
    if (field.IsShown(Display::TheEnd)) {
      EXPECT_EQ(field.Text(Box::MissedBox), missed);
      EXPECT_EQ(field.Text(Box::TimeBox), took);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motion, MotionRule, testing::ValuesIn(Courses), CaseName<Course>);

} // namespace
