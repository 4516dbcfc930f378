// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "tests/game/GameFixture.h"
#include "tests/support/CaseName.h"

#include <string>
#include <vector>

using game::Shape;

namespace {

struct BounceCase {
  const char *Name;
  const Side *Of;
  bool Up;
  int ClientHeight;
  int Top;
  std::vector<int> Tops; // After each tick.
  std::size_t BounceTick;
};

class Bounce : public RulesTable<BounceCase> {};

// A square bounces when its Top is 0 or less or its bottom reaches client
// height - 1: the reversed step is added at once and the square is refilled
// with its colour setting. Moves are not clamped.
TEST_P(Bounce, ReversedStepAddedAtOnceAndSquareRefilled) {
  const BounceCase &c = GetParam();
  const Side &s = *c.Of;
  const bool right = s.Square == Shape::TargetCube;
  if (c.Up) {
    Head(right, !right);
  }
  field.RightSquareSetting = 0x123456;
  field.LeftSquareSetting = 0x654321;
  const game::Color setting = right ? 0x123456 : 0x654321;
  field.ClientH = c.ClientHeight;
  field.At(s.Square).Top = c.Top;
  field.At(s.Square).Fill = game::Black;
  for (std::size_t i = 0; i < c.Tops.size(); ++i) {
    SCOPED_TRACE("tick " + std::to_string(i + 1));
    Tick();
    EXPECT_EQ(field.At(s.Square).Top, c.Tops[i]);
    EXPECT_EQ(field.At(s.Square).Fill, i >= c.BounceTick ? setting : game::Black);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Bounce,
    testing::Values(
        BounceCase{"RightReaches513", &RightSquare, false, 574, 511, {513, 511, 509}, 1},
        BounceCase{"RightPasses513", &RightSquare, false, 574, 512, {514, 512, 510}, 1},
        BounceCase{"LeftPasses513", &LeftSquare, false, 574, 510, {513, 510, 507}, 1},
        BounceCase{"RightInShorterWindow", &RightSquare, false, 300, 237, {239, 237, 235}, 1},
        BounceCase{"RightReachesTop", &RightSquare, true, 574, 3, {1, -1, 1, 3}, 2},
        BounceCase{"RightTopAtZero", &RightSquare, true, 574, 2, {0, 2, 4}, 1},
        BounceCase{"LeftFromOneToMinusTwoAndBack", &LeftSquare, true, 574, 1, {-2, 1, 4}, 1}),
    CaseName<BounceCase>);

struct CaughtCase {
  const char *Name;
  int Threshold;
  int TopAtChange;
  int StepAfterChange;
  std::vector<int> Tops;
};

class CaughtAboveTop : public RulesTable<CaughtCase> {};

// A square at or above the top edge bounces downwards whatever the sign of
// its step, so a level change there cannot trap it beyond the edge.
TEST_P(CaughtAboveTop, SquareBeyondTopAfterLevelChangeReturnsToTheField) {
  const CaughtCase &c = GetParam();
  ScoreHits(9);
  Head(false, true);
  ScoreHits(c.Threshold - 10);
  field.At(Shape::Target2Cube).Top = 1;
  Aim(RightSquare);
  Tick();
  ASSERT_EQ(Total(), c.Threshold);
  ASSERT_EQ(field.At(Shape::Target2Cube).Top, c.TopAtChange);
  ASSERT_EQ(State().Target2Speed, c.StepAfterChange);
  for (std::size_t i = 0; i < c.Tops.size(); ++i) {
    SCOPED_TRACE("tick " + std::to_string(i + 1));
    Tick();
    EXPECT_EQ(field.At(Shape::Target2Cube).Top, c.Tops[i]);
  }
  EXPECT_GT(State().Target2Speed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    LevelChanges, CaughtAboveTop,
    testing::Values(
        // Step -3 turns -2 at Top -2; a sign change alone swings it from 0 to -2 and back.
        CaughtCase{"TenthHit", 10, -2, -2, {0, 2, 4, 6}},
        // Step -2 turns 0, then 4, at Top -1; a sign change alone swings it from -5 to -1.
        CaughtCase{"FifteenthHitAndZeroGuard", 15, -1, 4, {3, 7, 11}}),
    CaseName<CaughtCase>);

// A square left below the bottom by a shrinking window bounces upwards on
// every tick until it is back inside, rather than swinging in place.
TEST_F(Rules, SquareBelowShrunkWindowClimbsBackIntoTheField) {
  field.At(Shape::TargetCube).Top = 400;
  field.ClientH = 300;
  std::vector<int> tops;
  for (int i = 0; i < 3; ++i) {
    Tick();
    tops.push_back(field.At(Shape::TargetCube).Top);
  }
  EXPECT_EQ(tops, (std::vector<int>{398, 396, 394}));
  field.At(Shape::TargetCube).Top = 239;
  Tick(2);
  EXPECT_EQ(field.At(Shape::TargetCube).Top, 235);
  EXPECT_EQ(State().TargetSpeed, -2);
}

} // namespace
