// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "tests/game/GameFixture.h"
#include "tests/support/CaseName.h"

#include <string>

using game::Shape;

namespace {

struct Steps {
  bool RightUp;
  bool LeftUp;
  int Right;
  int Left;
};

struct LevelCase {
  const char *Name;
  Steps At10;
  Steps At15;
};

class LevelSteps : public RulesTable<LevelCase> {
protected:
  // The steps as the next tick moves the squares from mid-field.
  void ExpectSteps(const Steps &s) {
    EXPECT_EQ(State().TargetSpeed, s.Right);
    EXPECT_EQ(State().Target2Speed, s.Left);
    Centre(Shape::TargetCube);
    Centre(Shape::Target2Cube);
    Tick();
    EXPECT_EQ(field.At(Shape::TargetCube).Top, 256 + s.Right);
    EXPECT_EQ(field.At(Shape::Target2Cube).Top, 256 + s.Left);
  }
};

// The tenth hit adds 1 and the fifteenth adds 2 to each signed step, so a
// square moving up slows or turns; a step of 0 becomes 4.
TEST_P(LevelSteps, IncrementsAddToSignedStepsAndZeroBecomesFour) {
  const LevelCase &c = GetParam();
  struct Threshold {
    const char *Trace;
    int HitsBefore; // scored since the last threshold, the sides taking turns
    const Side &ScoredBy;
    int Level;
    const Steps &Expected;
  };
  const Threshold thresholds[] = {{"tenth hit", 9, RightSquare, 2, c.At10},
                                  {"fifteenth hit", 4, LeftSquare, 3, c.At15}};
  for (const Threshold &t : thresholds) {
    SCOPED_TRACE(t.Trace);
    ScoreHits(t.HitsBefore, true);
    ASSERT_EQ(State().Level, t.Level - 1);
    Head(t.Expected.RightUp, t.Expected.LeftUp);
    ScoreHit(t.ScoredBy);
    EXPECT_EQ(State().Level, t.Level);
    EXPECT_EQ(field.Text(game::Box::LevelBox), std::to_string(t.Level));
    ExpectSteps(t.Expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LevelSteps,
    testing::Values(LevelCase{"BothDown", {false, false, 3, 4}, {false, false, 5, 6}},
                    // The left square's -2 turns into 0 at the fifteenth hit, then into 4.
                    LevelCase{"BothUp", {true, true, -1, -2}, {true, true, 1, 4}},
                    LevelCase{"RightDownLeftUp", {false, true, 3, -2}, {true, false, -1, 4}},
                    LevelCase{"RightUpLeftDown", {true, false, -1, 4}, {false, true, 3, -2}}),
    CaseName<LevelCase>);

struct DoubleHitCase {
  const char *Name;
  int Before;
  int Level;
  bool Ends;
  int RightStep;
  int LeftStep;
};

class DoubleHit : public RulesTable<DoubleHitCase> {};

// A threshold counts once the total reaches or passes it, so a double hit
// from 9 to 11, 14 to 16 or 19 to 21 still changes the level or ends the game.
TEST_P(DoubleHit, DoubleHitPastAThresholdStillCountsAsReachingIt) {
  const DoubleHitCase &c = GetParam();
  ScoreHits(c.Before, true);
  field.Logging = true;
  ScoreDoubleHit();
  ASSERT_EQ(Total(), c.Before + 2);
  EXPECT_EQ(State().Level, c.Level);
  EXPECT_EQ(field.Text(game::Box::LevelBox), std::to_string(c.Level));
  EXPECT_EQ(Count("TheEnd.Visible=1"), c.Ends ? 1 : 0);
  EXPECT_EQ(field.IsEnabled(game::Switch::Timer1), !c.Ends);
  if (!c.Ends) {
    // The level's increments are not added again on the ticks that follow.
    Tick(2);
  }
  EXPECT_EQ(State().TargetSpeed, c.RightStep);
  EXPECT_EQ(State().Target2Speed, c.LeftStep);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, DoubleHit,
                         testing::Values(DoubleHitCase{"From8To10", 8, 2, false, 3, 4},
                                         DoubleHitCase{"From9To11", 9, 2, false, 3, 4},
                                         DoubleHitCase{"From13To15", 13, 3, false, 5, 6},
                                         DoubleHitCase{"From14To16", 14, 3, false, 5, 6},
                                         DoubleHitCase{"From18To20", 18, 3, true, 5, 6},
                                         DoubleHitCase{"From19To21", 19, 3, true, 5, 6}),
                         CaseName<DoubleHitCase>);

} // namespace
