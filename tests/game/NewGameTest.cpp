// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "tests/game/GameFixture.h"
#include "tests/game/Picture.h"
#include "tests/support/CaseName.h"

using game::Shape;

namespace {

struct SizeCase {
  const char *Name;
  int Width;
  int Height;
  int RightLeft;
  int Top;
};

class StartingPlaces : public RulesTable<SizeCase> {};

// Both squares start 30 pixels above (client height - 1) div 2, the right one
// 180 pixels left of the client's right edge and the left one at 130.
TEST_P(StartingPlaces, FollowTheClientSizeOfTheMoment) {
  const SizeCase &c = GetParam();
  field.ClientW = c.Width;
  field.ClientH = c.Height;
  game.FormShow();
  EXPECT_EQ(field.At(Shape::TargetCube).Left, c.RightLeft);
  EXPECT_EQ(field.At(Shape::TargetCube).Top, c.Top);
  EXPECT_EQ(field.At(Shape::Target2Cube).Left, 130);
  EXPECT_EQ(field.At(Shape::Target2Cube).Top, c.Top);
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, StartingPlaces,
                         testing::Values(SizeCase{"Designed", 825, 574, 645, 256},
                                         SizeCase{"OnePixelMore", 826, 575, 646, 257},
                                         SizeCase{"Large", 1280, 1001, 1100, 470},
                                         SizeCase{"Tiny", 100, 60, -80, -1},
                                         // div truncates towards zero: (0 - 1) div 2 is 0.
                                         SizeCase{"NoRows", 825, 0, 645, -30}),
                         CaseName<SizeCase>);

// A new game clears all eight counters and shows 0, 0 and 1 in the boxes.
TEST_F(Rules, NewGameClearsCountersAndSetsStartingSteps) {
  game.Fire2ButtonClick(); // Fired again before it arrives: one miss.
  game.Timer2Timer();
  ScoreHits(20, true);
  ASSERT_EQ(State().Missed, 1);
  game.FormShow();
  EXPECT_EQ(State().TargetSpeed, 2);
  EXPECT_EQ(State().Target2Speed, 3);
  EXPECT_EQ(State().Hits, 0);
  EXPECT_EQ(State().Hits2, 0);
  EXPECT_EQ(State().Level, 1);
  EXPECT_EQ(State().Missed, 0);
  EXPECT_EQ(State().Shots, 0);
  EXPECT_EQ(State().Seconds, 0);
  EXPECT_EQ(field.Text(game::Box::HitBox), "0");
  EXPECT_EQ(field.Text(game::Box::Hit2Box), "0");
  EXPECT_EQ(field.Text(game::Box::LevelBox), "1");
}

// A new game in play places the squares for the window's size of the moment
// and shows the cleared counters, and changes nothing else: the balls in
// flight, the buttons and the fills stay.
TEST_F(Rules, NewGameChangesOnlySquaresAndCounterBoxes) {
  ScoreHits(12, true);
  ASSERT_EQ(field.Text(game::Box::LevelBox), "2");
  Aim(RightSquare);
  game.Fire2ButtonClick();
  field.ClientW = 1000; // The window was made larger.
  field.ClientH = 700;
  const Picture before = PictureOf(field);
  game.FormShow();
  const Picture expected{
      {"TargetCube.Top", "319"}, {"TargetCube.Left", "820"}, {"Target2Cube.Top", "319"},
      {"HitBox.Text", "0"},      {"Hit2Box.Text", "0"},      {"LevelBox.Text", "1"},
  };
  EXPECT_EQ(Changes(before, PictureOf(field)), expected);
}

// The first tick after a new game moves the right square down 2, the left 3.
TEST_F(Rules, FirstTickMovesRightSquareDownTwoAndLeftDownThree) {
  Tick();
  EXPECT_EQ(field.At(Shape::TargetCube).Top, 258);
  EXPECT_EQ(field.At(Shape::Target2Cube).Top, 259);
}

// After the end a new game from the menu resets the counters but leaves the
// result screen and the stopped motion alone.
TEST_F(Rules, NewGameOnResultScreenClearsCountersButKeepsResultScreen) {
  ScoreHits(20, true);
  ASSERT_FALSE(field.IsEnabled(game::Switch::Timer1));
  game.FormShow();
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(field.Text(game::Box::LevelBox), "1");
  EXPECT_FALSE(field.IsShown(game::Display::LevelBox));
  EXPECT_EQ(field.At(Shape::TargetCube).Top, 256);
  EXPECT_FALSE(field.At(Shape::TargetCube).Visible);
  EXPECT_TRUE(field.IsShown(game::Display::TheEnd));
  EXPECT_FALSE(field.IsEnabled(game::Switch::Timer1));
}

} // namespace
