// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "tests/game/GameFixture.h"
#include "tests/game/Picture.h"
#include "tests/game/Simulation.h"
#include "tests/support/CaseName.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using game::Display;
using game::Shape;
using game::Switch;

namespace {

// The end of the game comes last in its tick: the result screen shows the
// tick's hit among the figures, the balls stay where the tick left them, and
// the squares are hidden where they moved to.
TEST_F(Rules, EndOfGameShowsResultScreenAfterTheTicksMoves) {
  for (int i = 0; i < 3; ++i) {
    game.FireButtonClick(); // Each fired again before it arrives: three misses.
  }
  ScoreHits(19, true);
  game.Fire2ButtonClick(); // Still in flight at the end: a fourth miss.
  for (int i = 0; i < 7; ++i) {
    game.Timer2Timer();
  }
  Aim(RightSquare);
  Centre(Shape::Target2Cube);
  const Picture before = PictureOf(field);
  Tick();
  const Picture expected{
      // The tick: both balls move, the right one hits its square.
      {"Bullet.Left", std::to_string(RightSquare.HitLeft(field))},
      {"Bullet.Visible", "0"},
      {"TargetCube.Fill", "000000"},
      {"FireButton.Enabled", "1"},
      {"HitBox.Text", "11"},
      {"Bullet2.Left", "820"},
      {"TargetCube.Top", std::to_string(256 + State().TargetSpeed)},
      {"Target2Cube.Top", std::to_string(256 + State().Target2Speed)},
      // The result screen.
      {"TheEnd.Visible", "1"},
      {"Timer1.Enabled", "0"},
      {"CommandPanel.Color", "FFFFFF"},
      {"CommandPanel.Enabled", "0"},
      {"Command2Panel.Color", "FFFFFF"},
      {"Command2Panel.Enabled", "0"},
      {"Window.Color", "000000"},
      {"LevelBox.Visible", "0"},
      {"TargetCube.Visible", "0"},
      {"Target2Cube.Visible", "0"},
      {"MissedBox.Visible", "1"},
      {"MissedBox.Text", "4"},
      {"TimeBox.Visible", "1"},
      {"TimeBox.Text", "7"},
  };
  EXPECT_EQ(Changes(before, PictureOf(field)), expected);
  EXPECT_TRUE(field.At(Shape::Bullet2).Visible) << "the ball in flight left the result screen";
  EXPECT_EQ(State().Missed, 4);
}

// Replay undoes the result screen with the designed square colours, starts
// the motion and runs a new game for the window's size of the moment; balls
// and buttons are left alone.
TEST_F(Rules, ReplayRestoresPlayfieldAndStartsNewGame) {
  field.RightSquareSetting = 0x123456;
  field.LeftSquareSetting = 0x654321;
  ScoreHits(20, true);
  ASSERT_FALSE(field.IsEnabled(Switch::Timer1));
  field.ClientW = 1000; // The window was made larger on the result screen.
  field.ClientH = 700;
  const Picture before = PictureOf(field);
  game.Replay();
  const Picture expected{
      {"CommandPanel.Color", "000000"},
      {"CommandPanel.Enabled", "1"},
      {"Command2Panel.Color", "000000"},
      {"Command2Panel.Enabled", "1"},
      {"Window.Color", "FFFFFF"},
      {"LevelBox.Visible", "1"},
      {"TargetCube.Visible", "1"},
      {"Target2Cube.Visible", "1"},
      {"TargetCube.Fill", "FFFF00"},
      {"Target2Cube.Fill", "00FFFF"},
      {"MissedBox.Visible", "0"},
      {"TimeBox.Visible", "0"},
      {"TheEnd.Visible", "0"},
      {"Timer1.Enabled", "1"},
      {"TargetCube.Top", "319"},
      {"TargetCube.Left", "820"},
      {"Target2Cube.Top", "319"},
      {"HitBox.Text", "0"},
      {"Hit2Box.Text", "0"},
      {"LevelBox.Text", "1"},
  };
  EXPECT_EQ(Changes(before, PictureOf(field)), expected);
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(State().Level, 1);
}

struct PauseCase {
  const char *Name;
  bool Paused;
};

class ReplayDuringPause : public RulesTable<PauseCase> {};

// Replay starts the new game's motion only when the game is not paused; a
// paused new game waits for the next Pause to start it.
TEST_P(ReplayDuringPause, StartsTheMotionOnlyWhenNotPaused) {
  ScoreHits(20, true);
  ASSERT_FALSE(field.IsEnabled(Switch::Timer1));
  if (GetParam().Paused) {
    game.PauseClick(true);
  }
  game.Replay();
  EXPECT_EQ(field.IsEnabled(Switch::Timer1), !GetParam().Paused);
  EXPECT_FALSE(field.IsShown(Display::TheEnd));
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(State().Level, 1);
}

INSTANTIATE_TEST_SUITE_P(Pause, ReplayDuringPause,
                         testing::Values(PauseCase{"NotPaused", false}, PauseCase{"Paused", true}),
                         CaseName<PauseCase>);

// After Replay a square keeps its designed colour until its next shot or
// bounce brings back the chosen one.
TEST_F(Rules, ReplayShowsDesignedColorsUntilNextShotOrBounce) {
  field.RightSquareSetting = 0x123456;
  field.LeftSquareSetting = 0x654321;
  ScoreHits(20, true);
  game.Replay();
  Tick();
  EXPECT_EQ(field.At(Shape::TargetCube).Fill, game::Aqua);
  EXPECT_EQ(field.At(Shape::Target2Cube).Fill, game::Yellow);
  game.FireButtonClick();
  field.At(Shape::Target2Cube).Top = 513;
  Tick();
  EXPECT_EQ(field.At(Shape::TargetCube).Fill, 0x123456u);
  EXPECT_EQ(field.At(Shape::Target2Cube).Fill, 0x654321u);
}

struct SplitCase {
  const char *Name;
  int Right;
  int Left;
};

class Split : public RulesTable<SplitCase> {};

// Twenty hits end the game however they are split between the squares,
// passing through levels 2 and 3 once each and ending once.
TEST_P(Split, TwentyHitsInAnySplitEndTheGameOnce) {
  const SplitCase &c = GetParam();
  field.Logging = true;
  for (int i = 0; i < c.Right + c.Left; ++i) {
    ASSERT_TRUE(field.IsEnabled(Switch::Timer1)) << "ended after " << i << " hits";
    ScoreHit(i < c.Right ? RightSquare : LeftSquare);
  }
  EXPECT_EQ(State().Hits, c.Right);
  EXPECT_EQ(State().Hits2, c.Left);
  EXPECT_EQ(Count("LevelBox.Text=2"), 1);
  EXPECT_EQ(Count("LevelBox.Text=3"), 1);
  EXPECT_EQ(Count("TheEnd.Visible=1"), 1);
  EXPECT_FALSE(field.IsEnabled(Switch::Timer1));
}

INSTANTIATE_TEST_SUITE_P(Splits, Split,
                         testing::Values(SplitCase{"AllRight", 20, 0}, SplitCase{"AllLeft", 0, 20},
                                         SplitCase{"Even", 10, 10}, SplitCase{"Uneven", 13, 7},
                                         SplitCase{"OneRight", 1, 19}),
                         CaseName<SplitCase>);

struct StaleCase {
  const char *Name;
  int Stale;  // Hits by balls fired before the new game.
  int Misses; // Shots after it that never hit.
  int Missed;
};

class StaleHits : public RulesTable<StaleCase> {};

// Missed is shots less hits but never below zero, even when balls fired
// before the last new game hit after it.
TEST_P(StaleHits, MissedIsShotsLessHitsButNeverNegative) {
  const StaleCase &c = GetParam();
  if (c.Stale >= 1) {
    Aim(RightSquare);
  }
  if (c.Stale >= 2) {
    Aim(LeftSquare);
  }
  game.FormShow();
  Tick();
  ASSERT_EQ(Total(), c.Stale);
  ASSERT_EQ(State().Shots, 0);
  for (int i = 0; i < c.Misses; ++i) {
    game.FireButtonClick();
  }
  ScoreHits(20 - c.Stale);
  ASSERT_TRUE(field.IsShown(Display::TheEnd));
  EXPECT_EQ(State().Missed, c.Missed);
  EXPECT_EQ(field.Text(game::Box::MissedBox), std::to_string(c.Missed));
}

INSTANTIATE_TEST_SUITE_P(Counts, StaleHits,
                         testing::Values(StaleCase{"NoStaleHits", 0, 3, 3},
                                         StaleCase{"FewerStaleHitsThanMisses", 1, 3, 2},
                                         StaleCase{"AsManyStaleHitsAsMisses", 2, 2, 0},
                                         StaleCase{"OneStaleHitMoreThanMisses", 2, 1, 0},
                                         StaleCase{"OneStaleHitNoMisses", 1, 0, 0},
                                         StaleCase{"TwoStaleHitsNoMisses", 2, 0, 0}),
                         CaseName<StaleCase>);

// A hit after the end, by a ball still in flight, takes the total past 20;
// the end runs again on that tick and stops the motion once more.
TEST_F(Rules, LateHitPastTwentyOnResultScreenStillEndsTheGame) {
  ScoreHits(19, true);
  game.Fire2ButtonClick();
  field.Logging = true;
  ScoreHit(RightSquare);
  ASSERT_EQ(field.Text(game::Box::MissedBox), "1");
  field.At(Shape::Bullet2).Left = LeftSquare.HitLeft(field) - LeftSquare.BallStep;
  Centre(Shape::Target2Cube);
  field.Enabled[FakePlayfield::I(Switch::Timer1)] = true; // A dialog closed by its button.
  Tick();
  EXPECT_EQ(Total(), 21);
  EXPECT_EQ(Count("TheEnd.Visible=1"), 2);
  EXPECT_FALSE(field.IsEnabled(Switch::Timer1));
  EXPECT_EQ(field.Text(game::Box::MissedBox), "0");
}

// Seconds count clock events only; the result screen shows the count at the
// end while the clock runs on, until a later tick runs the end again.
TEST(SimulatedClock, ResultScreenKeepsSecondsOfTheEndUntilTheEndRunsAgain) {
  Simulation sim;
  ASSERT_TRUE(sim.PlayUntilMotionStops(1'000'000));
  const long ticks = sim.Ticks;
  const long seconds = sim.ClockEvents;
  EXPECT_EQ(sim.Rules.State().Seconds, seconds);
  EXPECT_EQ(sim.Field.Text(game::Box::TimeBox), std::to_string(seconds));
  for (int i = 0; i < 400; ++i) {
    sim.Step(); // Six seconds.
  }
  EXPECT_EQ(sim.Ticks, ticks);
  EXPECT_EQ(sim.Rules.State().Seconds, seconds + 6);
  EXPECT_EQ(sim.Field.Text(game::Box::TimeBox), std::to_string(seconds));
  sim.Field.Enabled[FakePlayfield::I(Switch::Timer1)] = true; // A dialog closed by its button.
  sim.Step();
  EXPECT_EQ(sim.Ticks, ticks + 1);
  EXPECT_FALSE(sim.Field.IsEnabled(Switch::Timer1));
  EXPECT_EQ(sim.Field.Text(game::Box::TimeBox), std::to_string(sim.ClockEvents));
}

struct WindowCase {
  const char *Name;
  int ClientWidth;
  int ClientHeight;
  int OuterWidth;
  int Shots; // and the misses the result screen shows for them
  const char *Missed;
};

class SimulatedGame : public testing::TestWithParam<WindowCase> {};

// A game played by shooting whenever a button is free climbs to level 2 and
// level 3 in order and ends exactly once, with the misses shown.
TEST_P(SimulatedGame, EndsExactlyOnceAfterTwentyHits) {
  const WindowCase &c = GetParam();
  Simulation sim;
  sim.Field.ClientW = c.ClientWidth;
  sim.Field.ClientH = c.ClientHeight;
  sim.Field.OuterW = c.OuterWidth;
  sim.Rules.FormShow();
  sim.Field.Logging = true;
  ASSERT_TRUE(sim.PlayUntilMotionStops(1'000'000));
  for (int i = 0; i < 1000; ++i) {
    sim.Step();
  }
  const std::vector<std::string> &log = sim.Field.Log;
  const auto at = [&log](const char *entry) {
    return std::distance(log.begin(), std::find(log.begin(), log.end(), entry));
  };
  EXPECT_LT(at("LevelBox.Text=2"), at("LevelBox.Text=3"));
  EXPECT_LT(at("LevelBox.Text=3"), at("TheEnd.Visible=1"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "LevelBox.Text=3"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "TheEnd.Visible=1"), 1);
  const game::PlayState &s = sim.Rules.State();
  EXPECT_EQ(s.Level, 3);
  EXPECT_GE(s.Hits + s.Hits2, 20);
  EXPECT_LE(s.Hits + s.Hits2, 21);
  EXPECT_EQ(s.Shots, c.Shots);
  EXPECT_EQ(sim.Field.Text(game::Box::MissedBox), c.Missed);
  EXPECT_EQ(sim.Field.Text(game::Box::HitBox), std::to_string(s.Hits));
  EXPECT_EQ(sim.Field.Text(game::Box::Hit2Box), std::to_string(s.Hits2));
}

INSTANTIATE_TEST_SUITE_P(Windows, SimulatedGame,
                         testing::Values(WindowCase{"Designed", 825, 574, 831, 257, "237"},
                                         WindowCase{"Larger", 1000, 700, 1006, 162, "142"},
                                         WindowCase{"Smaller", 700, 450, 706, 52, "32"}),
                         CaseName<WindowCase>);

} // namespace
