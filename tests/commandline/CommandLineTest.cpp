// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The command line as users of GNU programs and of Qt expect it, where there
// is no display: the usage and the version on standard output, status 0, or
// 1 when they cannot be written; a mistake told in two lines on standard
// error, status 2; Qt's options reaching Qt in whichever form they came.
#include "CommandLine.h"
#include "tests/support/CaseName.h"
#include "tests/support/WithoutDisplay.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class TheBinary : public WithoutDisplay {
protected:
  int Argc = 1;
  char Name[9] = "the-test";
  char *Argv[2] = {Name, nullptr};
  QCoreApplication App{Argc, Argv};
};

TEST_F(TheBinary, PrintsItsVersion) {
  for (const char *version : {"--version", "-v"}) {
    const Ended ended = Run({version});
    EXPECT_EQ(ended.status, QProcess::NormalExit) << version;
    EXPECT_EQ(ended.code, 0) << version;
    EXPECT_EQ(ended.out, "zandoril " ZANDORIL_VERSION "\n") << version;
    EXPECT_EQ(ended.err, "") << version;
  }
}

// What the game is, as the description says it, its keys and its options.
TEST_F(TheBinary, PrintsItsUsage) {
  QFile description(ZANDORIL_DESCRIPTION);
  ASSERT_TRUE(description.open(QIODevice::ReadOnly));
  QStringList said;
  for (const QString &line : QString::fromUtf8(description.readAll()).split('\n'))
    if (!line.startsWith('#') && !line.isEmpty())
      said << line;
  ASSERT_GT(said.size(), 5);
  said.removeFirst(); // the summary, which the package and the page show
  for (const char *help : {"--help", "-h"}) {
    const Ended ended = Run({help});
    EXPECT_EQ(ended.status, QProcess::NormalExit) << help;
    EXPECT_EQ(ended.code, 0) << help;
    EXPECT_EQ(ended.err, "") << help;
    EXPECT_EQ(ended.out.rfind("Usage: zandoril [options]\n", 0), 0u) << ended.out;
    for (const QString &line : said)
      EXPECT_NE(ended.out.find(line.toStdString() + "\n"), std::string::npos)
          << line.toStdString() << " in\n"
          << ended.out;
    for (const char *shown : {"Space, Enter", "Tab", "F1", "F2", "F3", "Ctrl+Q", "-h, --help",
                              "-v, --version", "--platform <name[:options]>", "--display"})
      EXPECT_NE(ended.out.find(shown), std::string::npos) << shown << " in\n" << ended.out;
  }
}

// A full disk takes nothing, and the game says so.
TEST_F(TheBinary, FailsWhenWhatWasAskedCannotBeWritten) {
  for (const char *asked : {"--help", "--version"}) {
    const Ended ended = Run({asked}, "/dev/full");
    EXPECT_EQ(ended.status, QProcess::NormalExit) << asked;
    EXPECT_EQ(ended.code, 1) << asked;
    EXPECT_EQ(ended.err, "zandoril: write error: No space left on device\n") << asked;
  }
}

// A mistake: what it was and where to look, status 2, no usage.
struct Mistake {
  const char *Name;
  QStringList Arguments;
  const char *Said;
};
void PrintTo(const Mistake &m, std::ostream *os) {
  *os << m.Name;
}

class CommandLineMistake : public TheBinary, public ::testing::WithParamInterface<Mistake> {};

TEST_P(CommandLineMistake, IsToldOnStandardErrorWithStatusTwo) {
  const Mistake &m = GetParam();
  const Ended ended = Run(m.Arguments);
  EXPECT_EQ(ended.status, QProcess::NormalExit);
  EXPECT_EQ(ended.code, 2);
  EXPECT_EQ(ended.out, "");
  EXPECT_EQ(ended.err,
            std::string("zandoril: ") + m.Said + "\nTry 'zandoril --help' for more information.\n");
}

const Mistake Mistakes[] = {
    {"UnknownLongOption", {"--bogus"}, "unknown option '--bogus'"},
    {"UnknownShortOption", {"-x"}, "unknown option '-x'"},
    {"UnknownWithValue", {"--bogus=1"}, "unknown option '--bogus=1'"},
    {"UnknownBeforeHelp", {"--bogus", "--help"}, "unknown option '--bogus'"},
    {"UnknownAfterQtOption", {"-platform", "offscreen", "--bogus"}, "unknown option '--bogus'"},
    {"QtOptionWithoutValue", {"-platform"}, "option '-platform' needs a value"},
    {"LongQtOptionWithoutValue", {"--display"}, "option '--display' needs a value"},
    {"ValueOfSwitch", {"--help=yes"}, "option '--help' takes no value"},
    {"ValueOfQtSwitch", {"-reverse=1"}, "option '-reverse' takes no value"},
    {"Argument", {"level3"}, "the game takes no argument 'level3'"},
    {"ArgumentAfterDashes", {"--", "--help"}, "the game takes no argument '--help'"},
};

INSTANTIATE_TEST_SUITE_P(TheBinary, CommandLineMistake, ::testing::ValuesIn(Mistakes),
                         CaseName<Mistake>);

// What Qt is given: its options in the two words it reads, the rest as it
// came, the program's name first.
struct Given {
  const char *Name;
  std::vector<std::string> Arguments;
  std::vector<std::string> ForQt;
};
void PrintTo(const Given &g, std::ostream *os) {
  *os << g.Name;
}

class LeftForQt : public ::testing::TestWithParam<Given> {
protected:
  std::vector<std::string> Read(int &argc, char **&argv) {
    Words = GetParam().Arguments;
    Words.insert(Words.begin(), "zandoril");
    for (std::string &word : Words)
      Pointers.push_back(word.data());
    Pointers.push_back(nullptr);
    argc = int(Words.size());
    argv = Pointers.data();
    EXPECT_EQ(ReadCommandLine(argc, argv), std::nullopt);
    EXPECT_EQ(argv[argc], nullptr);
    return {argv, argv + argc};
  }

  std::vector<std::string> Words;
  std::vector<char *> Pointers;
};

TEST_P(LeftForQt, InTheFormQtReads) {
  int argc;
  char **argv;
  std::vector<std::string> expected = GetParam().ForQt;
  expected.insert(expected.begin(), "zandoril");
  EXPECT_EQ(Read(argc, argv), expected);
}

// Qt itself, started with what is left, runs on the platform asked for in
// each form, whichever the environment names.
TEST(QtGiven, RunsOnThePlatformAskedFor) {
  const std::vector<std::vector<std::string>> forms = {{"-platform", "offscreen"},
                                                       {"--platform", "offscreen"},
                                                       {"-platform=offscreen"},
                                                       {"--platform=offscreen"}};
  qputenv("QT_QPA_PLATFORM", "minimal");
  for (std::vector<std::string> words : forms) {
    words.insert(words.begin(), "zandoril");
    std::vector<char *> pointers;
    for (std::string &word : words)
      pointers.push_back(word.data());
    pointers.push_back(nullptr);
    int argc = int(words.size());
    char **argv = pointers.data();
    ASSERT_EQ(ReadCommandLine(argc, argv), std::nullopt);
    QGuiApplication app(argc, argv);
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen") << words[1];
  }
  qunsetenv("QT_QPA_PLATFORM");
}

const Given Givens[] = {
    {"Nothing", {}, {}},
    {"PlatformTwoWords", {"-platform", "offscreen"}, {"-platform", "offscreen"}},
    {"PlatformTwoDashes", {"--platform", "offscreen"}, {"-platform", "offscreen"}},
    {"PlatformEquals", {"-platform=offscreen"}, {"-platform", "offscreen"}},
    {"PlatformTwoDashesEquals", {"--platform=offscreen"}, {"-platform", "offscreen"}},
    {"DisplayEquals", {"-display=:1"}, {"-display", ":1"}},
    {"DisplayTwoDashesEquals", {"--display=host:10.0"}, {"-display", "host:10.0"}},
    {"ValueWithEquals", {"--platform=linuxfb:fb=/dev/fb1"}, {"-platform", "linuxfb:fb=/dev/fb1"}},
    {"EmptyValue", {"--platformtheme="}, {"-platformtheme", ""}},
    {"AliasKept", {"--geometry=100x100"}, {"-geometry", "100x100"}},
    {"SwitchKept", {"--reverse", "-nograb"}, {"--reverse", "-nograb"}},
    {"Several",
     {"--display=:2", "-plugin", "evdevkeyboard", "--platform=minimal"},
     {"-display", ":2", "-plugin", "evdevkeyboard", "-platform", "minimal"}},
    {"DashesAtTheEnd", {"-platform", "offscreen", "--"}, {"-platform", "offscreen"}},
};

INSTANTIATE_TEST_SUITE_P(Arguments, LeftForQt, ::testing::ValuesIn(Givens), CaseName<Given>);

} // namespace
