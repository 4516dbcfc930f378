// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "tests/game/GameFixture.h"
#include "tests/support/CaseName.h"

#include <string>
#include <vector>

using game::Shape;
using ShapeState = FakePlayfield::ShapeState;

namespace {

// Puts both squares where no ball can reach them.
void OutOfReach(FakePlayfield &f) {
  f.At(Shape::TargetCube).Left = 2000;
  f.At(Shape::Target2Cube).Left = -1000;
}

struct ShotCase {
  const char *Name;
  int Width;
  int Height;
  int Top;
  int RightStart;
};

class ShotStart : public RulesTable<ShotCase> {};

// Both balls fly along (client height - 1) div 2 - 15; the left ball starts
// at 0, the right one a pixel inside the client's right edge.
TEST_P(ShotStart, BallsStartOnTheMiddleLineAtTheirEdges) {
  const ShotCase &c = GetParam();
  field.ClientW = c.Width;
  field.ClientH = c.Height;
  game.FireButtonClick();
  game.Fire2ButtonClick();
  EXPECT_EQ(State().Shots, 2);
  for (const Shape ball : {Shape::Bullet, Shape::Bullet2}) {
    SCOPED_TRACE(FakePlayfield::Name(ball));
    EXPECT_TRUE(field.At(ball).Visible);
    EXPECT_EQ(field.At(ball).Top, c.Top);
  }
  EXPECT_EQ(field.At(Shape::Bullet).Left, 0);
  EXPECT_EQ(field.At(Shape::Bullet2).Left, c.RightStart);
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, ShotStart,
                         testing::Values(ShotCase{"Designed", 825, 574, 271, 824},
                                         ShotCase{"Larger", 1000, 701, 335, 999},
                                         ShotCase{"Flat", 300, 40, 4, 299},
                                         ShotCase{"OneRow", 825, 1, -15, 824},
                                         // (0 - 1) div 2 truncates to 0.
                                         ShotCase{"NoRows", 825, 0, -15, 824}),
                         CaseName<ShotCase>);

struct ShotOrderCase {
  const char *Name;
  const Side *Of;
  std::vector<std::string> Log;
};

class ShotOrder : public RulesTable<ShotOrderCase> {};

// A shot disables its button, shows and places its ball and refills the
// square with the colour chosen for it, in that order.
TEST_P(ShotOrder, DisablesShowsPlacesAndRefillsWithSetting) {
  const ShotOrderCase &c = GetParam();
  field.RightSquareSetting = 0x123456;
  field.LeftSquareSetting = 0x654321;
  field.At(c.Of->Square).Fill = game::Black;
  field.Logging = true;
  (game.*c.Of->Fire)();
  EXPECT_EQ(field.Log, c.Log);
  EXPECT_EQ(State().Shots, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ShotOrder,
    testing::Values(ShotOrderCase{"RightSquare",
                                  &RightSquare,
                                  {"FireButton.Enabled=0", "Bullet.Visible=1", "Bullet.Top=271",
                                   "Bullet.Left=0", "TargetCube.Fill=123456"}},
                    ShotOrderCase{"LeftSquare",
                                  &LeftSquare,
                                  {"Fire2Button.Enabled=0", "Bullet2.Visible=1", "Bullet2.Top=271",
                                   "Bullet2.Left=824", "Target2Cube.Fill=654321"}}),
    CaseName<ShotOrderCase>);

struct FlightCase {
  const char *Name;
  const Side *Of;
  int ClientWidth;
  int OuterWidth;
  int LastLeft;
  int Moves;
};

class Flight : public RulesTable<FlightCase> {};

// A ball moves 4 pixels a tick up to its far bound, then vanishes at the next
// tick where it stands and frees its button; later ticks leave it parked.
TEST_P(Flight, LastMoveThenVanishesAtTheNextTick) {
  const FlightCase &c = GetParam();
  field.ClientW = c.ClientWidth;
  field.OuterW = c.OuterWidth;
  OutOfReach(field);
  (game.*c.Of->Fire)();
  const ShapeState &ball = field.At(c.Of->Ball);
  Tick(c.Moves);
  EXPECT_EQ(ball.Left, c.LastLeft);
  EXPECT_TRUE(ball.Visible);
  EXPECT_FALSE(field.IsEnabled(c.Of->Button));
  Tick();
  EXPECT_EQ(ball.Left, c.LastLeft);
  EXPECT_FALSE(ball.Visible);
  EXPECT_TRUE(field.IsEnabled(c.Of->Button));
  Tick(5);
  EXPECT_EQ(ball.Left, c.LastLeft);
  EXPECT_EQ(Total(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, Flight,
    testing::Values(
        // The left ball's bound is the outer width less 125.
        FlightCase{"LeftBallLastMovesTo680", &RightSquare, 825, 831, 680, 170},
        FlightCase{"LeftBallBoundFollowsOuterWidth", &RightSquare, 825, 900, 748, 187},
        FlightCase{"LeftBallInWideWindow", &RightSquare, 1000, 1006, 852, 213},
        FlightCase{"LeftBallOneMoveInNarrowWindow", &RightSquare, 152, 158, 4, 1},
        FlightCase{"LeftBallNoMoveInNarrowerWindow", &RightSquare, 148, 154, 0, 0},
        // The right ball's bound is the left panel, 125 pixels wide.
        FlightCase{"RightBallLastMovesTo152", &LeftSquare, 825, 831, 152, 168},
        FlightCase{"RightBallInWideWindow", &LeftSquare, 1000, 1006, 151, 212},
        FlightCase{"RightBallOneMoveInNarrowWindow", &LeftSquare, 156, 162, 151, 1},
        FlightCase{"RightBallNoMoveInNarrowerWindow", &LeftSquare, 155, 161, 154, 0}),
    CaseName<FlightCase>);

struct HitCase {
  const char *Name;
  const Side *Of;
  int SquareTop; // After the square's move in the tick.
  int BallLeft;  // After the ball's move in the tick.
  bool BallVisible;
  bool Hit;
};

class HitWindow : public RulesTable<HitCase> {};

// A ball at Top 271 hits its square when the square's Top lies in 211..301
// and the ball has reached the square's facing edge; touching counts, and an
// invisible ball never hits.
TEST_P(HitWindow, HitsOnlyInsideTheWindowAndWhenVisible) {
  const HitCase &c = GetParam();
  const Side &s = *c.Of;
  (game.*s.Fire)();
  field.At(s.Ball).Left = c.BallLeft - s.BallStep;
  field.At(s.Ball).Visible = c.BallVisible;
  field.At(s.Square).Top = c.SquareTop - s.StartStep;
  Tick();
  ASSERT_EQ(field.At(s.Square).Top, c.SquareTop);
  ASSERT_EQ(field.At(s.Ball).Left, c.BallLeft);
  const game::Color setting =
      s.Square == Shape::TargetCube ? field.RightSquareSetting : field.LeftSquareSetting;
  EXPECT_EQ(State().*s.Hits, c.Hit ? 1 : 0);
  EXPECT_EQ(field.Text(s.Counter), c.Hit ? "1" : "0");
  EXPECT_EQ(field.At(s.Square).Fill, c.Hit ? game::Black : setting);
  EXPECT_EQ(field.IsEnabled(s.Button), c.Hit);
  if (c.BallVisible) {
    EXPECT_EQ(field.At(s.Ball).Visible, !c.Hit);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HitWindow,
    testing::Values(
        // The right square starts at Left 645: the left ball hits from Left 615 on.
        HitCase{"RightTopAt211", &RightSquare, 211, 615, true, true},
        HitCase{"RightTopAt210", &RightSquare, 210, 615, true, false},
        HitCase{"RightTopAt301", &RightSquare, 301, 615, true, true},
        HitCase{"RightTopAt302", &RightSquare, 302, 615, true, false},
        HitCase{"RightBallAt614", &RightSquare, 256, 614, true, false},
        HitCase{"RightBallPastNearEdge", &RightSquare, 256, 680, true, true},
        HitCase{"RightBallInvisible", &RightSquare, 256, 640, false, false},
        // The left square stands at Left 130: the right ball hits from Left 190 on.
        HitCase{"LeftTopAt211", &LeftSquare, 211, 190, true, true},
        HitCase{"LeftTopAt210", &LeftSquare, 210, 190, true, false},
        HitCase{"LeftTopAt301", &LeftSquare, 301, 190, true, true},
        HitCase{"LeftTopAt302", &LeftSquare, 302, 190, true, false},
        HitCase{"LeftBallAt191", &LeftSquare, 256, 191, true, false},
        HitCase{"LeftBallPastNearEdge", &LeftSquare, 256, 152, true, true},
        HitCase{"LeftBallInvisible", &LeftSquare, 256, 170, false, false}),
    CaseName<HitCase>);

struct SideCase {
  const char *Name;
  const Side *Of;
  int ParkLeft;
};

class AfterHit : public RulesTable<SideCase> {};

// A hit ball flies on unseen to its bound and parks there; its button is free
// at once, and a new shot launches it again from its start.
TEST_P(AfterHit, BallFliesOnHiddenAndParksButtonFreeAtOnce) {
  const SideCase &c = GetParam();
  const Side &s = *c.Of;
  const ShapeState &ball = field.At(s.Ball);
  (game.*s.Fire)();
  for (int i = 0; i < 250 && ball.Visible; ++i) {
    Centre(s.Square);
    Tick();
  }
  ASSERT_EQ(State().*s.Hits, 1);
  const int hitLeft = ball.Left;
  Tick(3);
  EXPECT_EQ(ball.Left, hitLeft + 3 * s.BallStep);
  EXPECT_FALSE(ball.Visible);
  EXPECT_TRUE(field.IsEnabled(s.Button));
  Tick(200);
  EXPECT_EQ(ball.Left, c.ParkLeft);
  EXPECT_EQ(State().*s.Hits, 1);
  (game.*s.Fire)();
  EXPECT_TRUE(ball.Visible);
  EXPECT_EQ(ball.Left, s.Ball == Shape::Bullet ? 0 : 824);
}

INSTANTIATE_TEST_SUITE_P(Sides, AfterHit,
                         testing::Values(SideCase{"RightSquare", &RightSquare, 680},
                                         SideCase{"LeftSquare", &LeftSquare, 152}),
                         CaseName<SideCase>);

class OwnSquareOnly : public RulesTable<SideCase> {};

// Each ball is tested against its own square only: crossing the other side's
// square on its line does nothing.
TEST_P(OwnSquareOnly, BallCrossesTheOtherSquareWithoutEffect) {
  const SideCase &c = GetParam();
  const Side &s = *c.Of;
  const Shape other = s.Square == Shape::TargetCube ? Shape::Target2Cube : Shape::TargetCube;
  field.At(s.Square).Left = s.Square == Shape::TargetCube ? 2000 : -1000;
  (game.*s.Fire)();
  const game::Color otherFill = field.At(other).Fill;
  for (int i = 0; i < 250; ++i) {
    Centre(other);
    Tick();
  }
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(field.At(other).Fill, otherFill);
  EXPECT_EQ(field.At(s.Ball).Left, c.ParkLeft);
}

INSTANTIATE_TEST_SUITE_P(Sides, OwnSquareOnly,
                         testing::Values(SideCase{"RightSquare", &RightSquare, 680},
                                         SideCase{"LeftSquare", &LeftSquare, 152}),
                         CaseName<SideCase>);

// Both balls can hit in the same tick; both counters grow in it.
TEST_F(Rules, BothBallsHitInOneTick) {
  ScoreDoubleHit();
  EXPECT_EQ(State().Hits, 1);
  EXPECT_EQ(State().Hits2, 1);
  EXPECT_EQ(field.Text(game::Box::HitBox), "1");
  EXPECT_EQ(field.Text(game::Box::Hit2Box), "1");
  EXPECT_FALSE(field.At(Shape::Bullet).Visible);
  EXPECT_FALSE(field.At(Shape::Bullet2).Visible);
}

// A shot on one side leaves the other side's ball flying; only the shot
// counter is shared.
TEST_F(Rules, ShotOnOneSideLeavesTheOtherBallInFlight) {
  OutOfReach(field);
  game.FireButtonClick();
  Tick(10);
  game.Fire2ButtonClick();
  EXPECT_EQ(State().Shots, 2);
  EXPECT_EQ(field.At(Shape::Bullet).Left, 40);
  EXPECT_TRUE(field.At(Shape::Bullet).Visible);
  EXPECT_FALSE(field.IsEnabled(game::Switch::FireButton));
  Tick();
  EXPECT_EQ(field.At(Shape::Bullet).Left, 44);
  EXPECT_EQ(field.At(Shape::Bullet2).Left, 820);
}

// The hidden balls of the form description travel to the same bounds as
// fired ones, and the buttons stay free all the way.
TEST_F(Rules, DesignedHiddenBallsParkAtTheirBoundsWithButtonsFree) {
  for (int i = 0; i < 200; ++i) {
    Tick();
    ASSERT_TRUE(field.IsEnabled(game::Switch::FireButton));
    ASSERT_TRUE(field.IsEnabled(game::Switch::Fire2Button));
  }
  EXPECT_EQ(field.At(Shape::Bullet).Left, 680);
  EXPECT_EQ(field.At(Shape::Bullet2).Left, 152);
  EXPECT_FALSE(field.At(Shape::Bullet).Visible);
  EXPECT_FALSE(field.At(Shape::Bullet2).Visible);
}

} // namespace
