#include "tests/support/CaseName.h"
#include "vcl/TApplication.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Where the program would start, and whether it finds a display there.
struct DisplayCase {
  const char *Name;
  const char *argument; // after -platform, or null
  const char *platform; // QT_QPA_PLATFORM, or null
  const char *x11;      // DISPLAY, or null
  const char *wayland;  // WAYLAND_DISPLAY, or null
  bool usualSocket;     // wayland-0 in the runtime directory
  bool canOpen;
};
void PrintTo(const DisplayCase &d, std::ostream *os) {
  *os << d.Name;
}

const DisplayCase Displays[] = {
    {"NoneAtAll", nullptr, nullptr, nullptr, nullptr, false, false},
    {"X11", nullptr, nullptr, ":0", nullptr, false, true},
    {"Wayland", nullptr, nullptr, nullptr, "wayland-1", false, true},
    {"WaylandUsualSocket", nullptr, nullptr, nullptr, nullptr, true, true},
    {"EmptyVariables", nullptr, "", "", "", false, false},
    {"X11ChosenWithoutDisplay", nullptr, "xcb", nullptr, "wayland-1", true, false},
    {"WaylandChosenWithoutDisplay", nullptr, "wayland", ":0", nullptr, false, false},
    {"WaylandEglChosen", nullptr, "wayland-egl", nullptr, "wayland-1", false, true},
    {"ListFallsBackToX11", nullptr, "wayland;xcb", ":0", nullptr, false, true},
    {"OffscreenWithOptions", nullptr, "offscreen:configfile=none", nullptr, nullptr, false, true},
    {"ArgumentBeforeVariable", "xcb", "offscreen", nullptr, nullptr, false, false},
    {"ArgumentOffscreen", "offscreen", "xcb", nullptr, nullptr, false, true},
};

class StartingWithoutDisplay : public ::testing::TestWithParam<DisplayCase> {
protected:
  void SetUp() override {
    for (const char *name : Variables)
      Saved.push_back(qgetenv(name));
  }
  void TearDown() override {
    for (std::size_t i = 0; i < Saved.size(); ++i)
      qputenv(Variables[i], Saved[i]);
  }
  static void Set(const char *name, const char *value) {
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }

  static constexpr const char *Variables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                              "XDG_RUNTIME_DIR"};
  std::vector<QByteArray> Saved;
};

// Qt aborts where the platform has no display; the program says so in one
// line instead and leaves Qt alone everywhere else.
TEST_P(StartingWithoutDisplay, SaysWhatIsMissingInOneLine) {
  const DisplayCase &d = GetParam();
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  if (d.usualSocket) {
    QFile socket(runtime.filePath("wayland-0"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  }
  Set("QT_QPA_PLATFORM", d.platform);
  Set("DISPLAY", d.x11);
  Set("WAYLAND_DISPLAY", d.wayland);
  Set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData());
  char arg0[] = "zandoril";
  char option[] = "-platform";
  std::string argument = d.argument ? d.argument : "";
  char *argv[] = {arg0, option, argument.data(), nullptr};
  const int argc = d.argument ? 3 : 1;

  ::testing::internal::CaptureStderr();
  const bool canOpen = TApplication::CanOpenWindows(argc, argv);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(canOpen, d.canOpen);
  if (d.canOpen) {
    EXPECT_EQ(said, "");
  } else {
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.back(), '\n');
    for (const char *named : {"zandoril: ", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      EXPECT_NE(said.find(named), std::string::npos) << said;
  }
}

INSTANTIATE_TEST_SUITE_P(Vcl, StartingWithoutDisplay, ::testing::ValuesIn(Displays),
                         CaseName<DisplayCase>);

} // namespace
