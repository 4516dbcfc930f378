// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// When the playfield moves and the clock counts: the motion runs only while
// the game is neither paused, nor on the result screen, nor behind a dialog,
// and the clock stops for Pause alone.
#include "tests/game/GameFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Clock.h"
#include "tests/support/Courses.h"

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using game::Box;
using game::Display;
using game::Shape;
using game::Switch;

namespace {

enum class From { Play, ResultScreen };

struct RuleCourse {
  const char *Name;
  From Start;
  std::vector<Step> Steps;
};
void PrintTo(const RuleCourse &c, std::ostream *os) {
  *os << c.Name;
}

// Beside the result screen as the window's test walks it: the dialogs, which
// only the rules are told of, and the courses of a game in play.
const RuleCourse RulesOwnCourses[] = {
    {"DialogOnTheResultScreen",
     From::ResultScreen,
     {{Act::OpenDialog, Off, On, Off}, {Act::CloseDialog, Off, On, Off}}},
    {"DialogDuringPauseOnTheResultScreen",
     From::ResultScreen,
     {{Act::Pause, Off, Off, On},
      {Act::OpenDialog, Off, Off, On},
      {Act::CloseDialog, Off, Off, On},
      {Act::Pause, Off, On, Off}}},
    {"Dialog", From::Play, {{Act::OpenDialog, Off, On, Off}, {Act::CloseDialog, On, On, Off}}},
    {"DialogDuringPause",
     From::Play,
     {{Act::Pause, Off, Off, On},
      {Act::OpenDialog, Off, Off, On},
      {Act::CloseDialog, Off, Off, On},
      {Act::Pause, On, On, Off}}},
    {"NewGameDuringPause",
     From::Play,
     {{Act::Pause, Off, Off, On}, {Act::NewGame, Off, Off, On}, {Act::Pause, On, On, Off}}},
    {"NewGameInPlay", From::Play, {{Act::NewGame, On, On, Off}}},
};

std::vector<RuleCourse> RuleCourses() {
  std::vector<RuleCourse> all;
  for (const Course &c : ResultScreenCourses)
    all.push_back({c.Name, From::ResultScreen, c.Steps});
  all.insert(all.end(), std::begin(RulesOwnCourses), std::end(RulesOwnCourses));
  return all;
}

// Everything on the playfield that the motion could change.
using Picture = std::tuple<int, int, int, int, bool, bool, std::string, std::string>;

class MotionRule : public RulesTable<RuleCourse> {
protected:
  // Ends the game with the left ball still in flight, as a player would.
  void Finish() {
    ScoreHits(19, true);
    game.Fire2ButtonClick();
    ScoreHit(RightSquare);
    ASSERT_TRUE(field.IsShown(Display::TheEnd));
    ASSERT_TRUE(field.At(Shape::Bullet2).Visible);
  }

  // The Pause item turns its mark over and tells the rules the mark it has.
  void Do(const Step &step) {
    switch (step.What) {
    case Act::Pause:
      return game.PauseClick(step.Paused);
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
    Do(step);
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

INSTANTIATE_TEST_SUITE_P(Motion, MotionRule, testing::ValuesIn(RuleCourses()),
                         CaseName<RuleCourse>);

} // namespace
