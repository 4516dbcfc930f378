// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The test main's message handler: a connection Qt cannot make fails the test
// that made it; any other warning is only printed.
#include "tests/support/CaseName.h"

#include <QLoggingCategory>
#include <QObject>
#include <QtGlobal>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Sends each Qt message in the table from its own lambda while gtest's failure reports are
// diverted into an array, then checks that array: empty for an ordinary warning, at least one
// nonfatal failure quoting the message for a broken connection.
Q_LOGGING_CATEGORY(Offscreen, "qt.qpa.offscreen")

struct Message {
  const char *Name;
  void (*Send)();
  const char *Failure; // null: the test goes on unharmed
};
void PrintTo(const Message &m, std::ostream *os) {
  *os << m.Name;
}

const Message Messages[] = {
    {"NoSuchSlot",
     [] {
       // SIGNAL and SLOT only make strings, so a wrong name compiles and is noticed when connect
       // looks it up at run time.
       QObject o;
       QObject::connect(&o, SIGNAL(destroyed()), &o, SLOT(Timer2Timer()));
     },
     "No such slot QObject::Timer2Timer()"},
    {"NoSuchSignal",
     [] {
       QObject o;
       QObject::connect(&o, SIGNAL(OnTimer()), &o, SLOT(deleteLater()));
     },
     "No such signal QObject::OnTimer()"},
    {"NullSender",
     [] {
       QObject o;
       QObject::connect(nullptr, SIGNAL(destroyed()), &o, SLOT(deleteLater()));
     },
     "Cannot connect (nullptr)::destroyed()"},
    {"PlatformWarning", [] { qCWarning(Offscreen, "This plugin does not support raise()"); },
     nullptr},
    {"PlainWarning", [] { qWarning("QStandardPaths: XDG_RUNTIME_DIR not set"); }, nullptr},
};

class QtMain : public ::testing::TestWithParam<Message> {};

TEST_P(QtMain, FailsTheTestOnlyForBrokenWiring) {
  ::testing::TestPartResultArray failures;
  {
    // Its destructor gives gtest the real reporter back, so the block must close before the checks
    // below, or their own failures would land in the array.
    const ::testing::ScopedFakeTestPartResultReporter intercept(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    GetParam().Send();
  }
  if (!GetParam().Failure) {
    EXPECT_EQ(failures.size(), 0);
    return;
  }
  // Stops the test on an empty array, since reading result 0 would then abort the whole program.
  ASSERT_GE(failures.size(), 1);
  EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
  // A substring is compared because Qt puts "QObject::connect: " before this text.
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(GetParam().Failure),
            std::string::npos)
      << failures.GetTestPartResult(0).message();
}

INSTANTIATE_TEST_SUITE_P(Messages, QtMain, ::testing::ValuesIn(Messages), CaseName<Message>);

} // namespace
