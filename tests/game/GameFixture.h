// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/Game.h"
#include "tests/game/FakePlayfield.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// One side of the game: a square and the ball launched at it.
struct Side {
  game::Shape Ball;
  game::Shape Square;
  game::Switch Button;
  game::Box Counter;
  void (game::Game::*Fire)();
  std::int32_t game::PlayState::*Hits;
  int BallStep;  // Horizontal move of the ball per tick.
  int StartStep; // The square's step after a new game.
  int HitLeft(const FakePlayfield &f) const;
};

// The right square is the target of the ball launched from the left edge.
inline const Side RightSquare{game::Shape::Bullet,
                              game::Shape::TargetCube,
                              game::Switch::FireButton,
                              game::Box::HitBox,
                              &game::Game::FireButtonClick,
                              &game::PlayState::Hits,
                              4,
                              2};
inline const Side LeftSquare{game::Shape::Bullet2,
                             game::Shape::Target2Cube,
                             game::Switch::Fire2Button,
                             game::Box::Hit2Box,
                             &game::Game::Fire2ButtonClick,
                             &game::PlayState::Hits2,
                             -4,
                             3};

// The ball Left at which the ball just touches the facing edge of its square.
inline int Side::HitLeft(const FakePlayfield &f) const {
  const int squareLeft = f.At(Square).Left;
  return Ball == game::Shape::Bullet ? squareLeft - 30 : squareLeft + 60;
}

class Rules : public testing::Test {
protected:
  void SetUp() override { game.FormShow(); }

  const game::PlayState &State() const { return game.State(); }
  int Total() const { return State().Hits + State().Hits2; }

  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      game.Timer1Timer();
    }
  }

  // Puts a square in mid-field so that neither its next move nor the hit
  // window depends on where it happened to be.
  void Centre(game::Shape square) { field.At(square).Top = 256; }

  // Fires at a square and places the ball so that the next tick hits.
  void Aim(const Side &side) {
    (game.*side.Fire)();
    field.At(side.Ball).Left = side.HitLeft(field) - side.BallStep;
    Centre(side.Square);
  }

  // One shot and one tick that scores exactly one hit on the side.
  void ScoreHit(const Side &side) {
    Aim(side);
    Centre(side.Ball == game::Shape::Bullet ? game::Shape::Target2Cube : game::Shape::TargetCube);
    Tick();
  }

  // Scores n hits, taking turns between the sides when alternate is set.
  void ScoreHits(int n, bool alternate = false) {
    for (int i = 0; i < n; ++i) {
      ScoreHit(alternate && i % 2 == 1 ? LeftSquare : RightSquare);
    }
  }

  void ScoreDoubleHit() {
    Aim(RightSquare);
    Aim(LeftSquare);
    Tick();
  }

  // Turns both squares up or down. A square heading the other way is put at
  // the edge it is heading for, where the next tick bounces it back; both
  // squares are left in mid-field.
  void Head(bool rightUp, bool leftUp) {
    const auto place = [this](game::Shape square, int step, bool up) {
      if ((step < 0) != up) {
        field.At(square).Top = up ? 513 : 0;
      } else {
        Centre(square);
      }
    };
    place(game::Shape::TargetCube, State().TargetSpeed, rightUp);
    place(game::Shape::Target2Cube, State().Target2Speed, leftUp);
    Tick();
    Centre(game::Shape::TargetCube);
    Centre(game::Shape::Target2Cube);
  }

  long Count(const std::string &entry) const {
    return std::count(field.Log.begin(), field.Log.end(), entry);
  }

  FakePlayfield field;
  game::Game game{field};
};

template <class Case> class RulesTable : public Rules, public testing::WithParamInterface<Case> {};
