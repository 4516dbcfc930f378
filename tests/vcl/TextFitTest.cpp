// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Lines squeezed into a width: every line fits, and the letters come no
// closer together than the widest line needs.
#include "vcl/TextFit.h"
#include "tests/support/CaseName.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

struct FitCase {
  const char *Name;
  QStringList Lines;
  qreal Over; // how far the widest line is wider than the box
  const char *Family = "Liberation Sans";
};
void PrintTo(const FitCase &c, std::ostream *os) {
  *os << c.Name;
}

// clang-format off
const FitCase FitCases[] = {
  {"Fits", {"hit squares"}, -3},
  {"JustFits", {"hit squares"}, 0},
  {"TooWide", {"seconds to finish"}, 5.5},
  // The widest line decides; the others fit as they are.
  {"WidestDecides", {"Level:", "WWWW", "And it took you"}, 4},
  {"OutsideTheBasicPlane", {"\U0001D407\U0001D422\U0001D42D \U0001D42C\U0001D42A\U0001D42E"
                            "\U0001D41A\U0001D42B\U0001D41E\U0001D42C"}, 4},
  {"CombiningMarks", {"Ze\u0301ro ni\u0303n\u0303o\u0308s\u0327"}, 4},
  {"BothAmongPlainLines", {"Fire!", "\U0001F3AF\U0001F3AF hit", "a\u0301e\u0301i\u0301o\u0301u\u0301"}, 3},
  // A font whose marks sit on their letters, and one whose ligatures come
  // apart once the letters are spaced.
  {"CombiningMarksAttached", {"Ze\u0301ro ni\u0303n\u0303o\u0308s\u0327"}, 4, "DejaVu Sans"},
  {"LigaturesGivenUp", {"office fine flat"}, 3, "DejaVu Sans"},
};
// clang-format on

class TextFit : public ::testing::TestWithParam<FitCase> {
protected:
  static void SetUpTestSuite() { App = std::make_unique<QGuiApplication>(Argc, Argv); }
  static void TearDownTestSuite() { App.reset(); }

  static QFont Font(const char *family) {
    QFont font(family);
    font.setPixelSize(13);
    font.setBold(true);
    return font;
  }

  static qreal Widest(const QFont &font, const QStringList &lines) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &line : lines)
      widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
  }

private:
  static inline int Argc = 1;
  static inline char Arg0[5] = "test";
  static inline char *Argv[2] = {Arg0, nullptr};
  static inline std::unique_ptr<QGuiApplication> App;
};

TEST_P(TextFit, EveryLineFitsSqueezedNoMoreThanNeeded) {
  const FitCase &c = GetParam();
  const QFont font = Font(c.Family);
  const qreal width = Widest(font, c.Lines) - c.Over;
  const QFont fitted = Fitted(font, c.Lines, width);
  EXPECT_EQ(fitted.letterSpacingType(), QFont::AbsoluteSpacing);
  EXPECT_LE(Widest(fitted, c.Lines), width) << "spacing " << fitted.letterSpacing();
  if (c.Over <= 0) {
    EXPECT_EQ(fitted.letterSpacing(), 0);
    return;
  }
  // Qt keeps the spacing in 64ths of a pixel: one 64th wider and some line
  // no longer fits.
  QFont looser = fitted;
  looser.setLetterSpacing(QFont::AbsoluteSpacing, fitted.letterSpacing() + 1.0 / 64);
  EXPECT_GT(Widest(looser, c.Lines), width) << "spacing " << fitted.letterSpacing();
}

INSTANTIATE_TEST_SUITE_P(Lines, TextFit, ::testing::ValuesIn(FitCases), CaseName<FitCase>);

} // namespace
