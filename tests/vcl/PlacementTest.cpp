// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Where a form's frame goes, worked out by hand for each case.
#include "vcl/Placement.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// A screen of 1280 x 1024 with a panel of 32 pixels along its top, and a
// second one of 1920 x 1080 to its right.
const QRect Screen(0, 0, 1280, 1024);
const QRect BelowAPanel(0, 32, 1280, 992);
const QRect Second(1280, 0, 1920, 1080);
// The main window's size with its menu, and a frame of a title bar and borders.
const QSize Main(825, 594);
const QMargins Frame(1, 30, 1, 1);
const QMargins NotYetKnown;

struct FirstCase {
  const char *Name;
  TForm::TPosition Position;
  QPoint Designed;
  QSize Size;
  QMargins Frame;
  QRect Area;
  std::optional<QPoint> At;
};
void PrintTo(const FirstCase &c, std::ostream *os) {
  *os << c.Name;
}

// clang-format off
const FirstCase FirstCases[] = {
    {"Designed", TForm::poDesigned, {413, 225}, {221, 216}, Frame, Screen, QPoint(413, 225)},
    {"DesignedBelowAPanel", TForm::poDesigned, {413, 225}, {221, 216}, Frame, BelowAPanel,
     QPoint(413, 257)},
    {"DesignedOnAnotherScreen", TForm::poDesigned, {324, 199}, {466, 209}, Frame, Second,
     QPoint(1604, 199)},
    {"NoPlaceOfItsOwn", TForm::poDesigned, {0, 0}, {221, 216}, Frame, Screen, std::nullopt},
    // (1280 - 827) / 2 and (1024 - 625) / 2: the whole frame is centred.
    {"Centred", TForm::poScreenCenter, {0, 0}, Main, Frame, Screen, QPoint(226, 199)},
    {"CentredFrameNotYetKnown", TForm::poScreenCenter, {0, 0}, Main, NotYetKnown, Screen,
     QPoint(227, 215)},
    {"CentredBelowAPanel", TForm::poScreenCenter, {0, 0}, Main, Frame, BelowAPanel,
     QPoint(226, 215)},
    {"CentredOnAnotherScreen", TForm::poScreenCenter, {0, 0}, Main, Frame, Second,
     QPoint(1826, 227)},
    // The designed place ignores Left and Top when centred.
    {"CentredOverADesignedPlace", TForm::poScreenCenter, {413, 225}, Main, Frame, Screen,
     QPoint(226, 199)},
    // 500 - 223 and 400 - 247: moved up and left just enough to fit.
    {"ClampedIntoASmallScreen", TForm::poDesigned, {413, 225}, {221, 216}, Frame,
     QRect(0, 0, 500, 400), QPoint(277, 153)},
    {"ClampedIntoASmallSecondScreen", TForm::poDesigned, {413, 225}, {221, 216}, Frame,
     QRect(1280, 0, 500, 400), QPoint(1557, 153)},
    // Larger than the area: its top-left, so the title bar stays in reach.
    {"CentredLargerThanTheScreen", TForm::poScreenCenter, {0, 0}, Main, Frame,
     QRect(0, 0, 640, 480), QPoint(0, 0)},
    {"DesignedLargerThanAnotherScreen", TForm::poDesigned, {413, 225}, Main, Frame,
     QRect(1280, 100, 640, 480), QPoint(1280, 100)},
};
// clang-format on

class FirstPlaceTest : public testing::TestWithParam<FirstCase> {};

TEST_P(FirstPlaceTest, PutsTheFrameWhereTheFormAsks) {
  const FirstCase &c = GetParam();
  EXPECT_EQ(FirstPlace(c.Position, c.Designed, c.Size, c.Frame, c.Area), c.At);
}

INSTANTIATE_TEST_SUITE_P(Placement, FirstPlaceTest, testing::ValuesIn(FirstCases),
                         CaseName<FirstCase>);

struct FollowingCase {
  const char *Name;
  QPoint At;
  QRect From;
  QRect To;
  QPoint Expected;
};
void PrintTo(const FollowingCase &c, std::ostream *os) {
  *os << c.Name;
}

// A frame of 227 x 270 that the player left somewhere.
const QSize Outer(227, 270);

const FollowingCase FollowingCases[] = {
    {"ToTheSecondScreen", {400, 300}, Screen, Second, {1680, 300}},
    {"BackToTheFirstBelowAPanel", {1680, 300}, Second, BelowAPanel, {400, 332}},
    {"IntoASmallerScreen", {1000, 800}, Screen, QRect(1280, 0, 800, 600), {1853, 330}},
    {"SameAreaAsBefore", {400, 300}, Screen, Screen, {400, 300}},
};

class FollowingPlaceTest : public testing::TestWithParam<FollowingCase> {};

TEST_P(FollowingPlaceTest, KeepsThePlaceInTheNewArea) {
  const FollowingCase &c = GetParam();
  EXPECT_EQ(FollowingPlace(c.At, Outer, c.From, c.To), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Placement, FollowingPlaceTest, testing::ValuesIn(FollowingCases),
                         CaseName<FollowingCase>);

} // namespace
