// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "tests/support/CaseName.h"
#include "vcl/TApplication.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A display server as the environment names it: not named, named as empty,
// answering, or gone with its socket perhaps left behind. Remote is an X
// display on another host, which only Qt can try.
enum class Server { Unset, Empty, Answers, Gone, Remote };

// Where the program would start, and whether it finds a display there.
struct DisplayCase {
  const char *Name;
  const char *argument; // after -platform, or null
  const char *platform; // QT_QPA_PLATFORM, or null
  Server x11;           // DISPLAY
  Server wayland;       // WAYLAND_DISPLAY
  Server usualSocket;   // wayland-0 in the runtime directory
  bool canOpen;
};
void PrintTo(const DisplayCase &d, std::ostream *os) {
  *os << d.Name;
}

constexpr Server Unset = Server::Unset, Empty = Server::Empty, Answers = Server::Answers,
                 Gone = Server::Gone, Remote = Server::Remote;

const DisplayCase Displays[] = {
    {"NoneAtAll", nullptr, nullptr, Unset, Unset, Unset, false},
    {"X11", nullptr, nullptr, Answers, Unset, Unset, true},
    {"Wayland", nullptr, nullptr, Unset, Answers, Unset, true},
    {"WaylandUsualSocket", nullptr, nullptr, Unset, Unset, Answers, true},
    {"EmptyVariables", nullptr, "", Empty, Empty, Unset, false},
    {"X11ChosenWithoutDisplay", nullptr, "xcb", Unset, Answers, Answers, false},
    {"WaylandChosenWithoutDisplay", nullptr, "wayland", Answers, Unset, Unset, false},
    {"WaylandEglChosen", nullptr, "wayland-egl", Unset, Answers, Unset, true},
    {"ListFallsBackToX11", nullptr, "wayland;xcb", Answers, Unset, Unset, true},
    {"OffscreenWithOptions", nullptr, "offscreen:configfile=none", Unset, Unset, Unset, true},
    {"ArgumentBeforeVariable", "xcb", "offscreen", Unset, Unset, Unset, false},
    {"ArgumentOffscreen", "offscreen", "xcb", Unset, Unset, Unset, true},
    // A variable left behind by a server that has gone.
    {"X11ServerGone", nullptr, nullptr, Gone, Unset, Unset, false},
    {"WaylandCompositorGone", nullptr, nullptr, Unset, Gone, Unset, false},
    {"UsualSocketLeftBehind", nullptr, nullptr, Unset, Unset, Gone, false},
    {"X11GoneWaylandAnswers", nullptr, nullptr, Gone, Answers, Unset, true},
    {"X11Remote", nullptr, "xcb", Remote, Unset, Unset, true},
};

// A local socket bound for one test: listening where a server answers,
// closed again where one has gone, leaving its file behind as a crashed
// server does. An abstract name, starting with a zero byte, leaves none, so
// for a server gone it stays bound but deaf, and no other test takes it.
class Socket {
public:
  Socket(const QByteArray &path, Server server) : Path(path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    Fd = socket(AF_UNIX, SOCK_STREAM, 0);
    Bound = bind(Fd, reinterpret_cast<const sockaddr *>(&address),
                 socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()))) == 0;
    if (server == Server::Answers)
      Bound = Bound && listen(Fd, 1) == 0;
    else if (!path.startsWith('\0'))
      Close();
  }
  ~Socket() {
    Close();
    if (!Path.startsWith('\0'))
      unlink(Path.constData());
  }
  Socket(const Socket &) = delete;
  Socket &operator=(const Socket &) = delete;

  bool Bound = false;

private:
  void Close() {
    if (Fd >= 0)
      close(Fd);
    Fd = -1;
  }
  QByteArray Path;
  int Fd = -1;
};

// The abstract X socket of the first display from 4000 on that no server
// uses on either socket the X library tries, kept for the test: listening for
// a server that answers, bound but deaf for one that has gone, so that no
// test running beside takes the same number.
std::unique_ptr<Socket> X11Socket(Server server, QByteArray &display) {
  for (int n = 4000;; ++n) {
    if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)))
      continue;
    auto socket = std::make_unique<Socket>(
        '\0' + QByteArray("/tmp/.X11-unix/X") + QByteArray::number(n), server);
    if (socket->Bound) {
      display = QByteArray::number(n);
      return socket;
    }
  }
}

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
                                              "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"};
  std::vector<QByteArray> Saved;
  std::list<QByteArray> Names;
};

// Qt aborts where the platform has no display; the program says so in one
// line instead and leaves Qt alone everywhere else.
TEST_P(StartingWithoutDisplay, SaysWhatIsMissingInOneLine) {
  const DisplayCase &d = GetParam();
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  std::vector<std::unique_ptr<Socket>> sockets;
  // The name to set for a server, its socket made as the case has it.
  auto serve = [&](Server server, const QByteArray &socket, const QByteArray &name) {
    if (server == Server::Unset)
      return static_cast<const char *>(nullptr);
    if (server == Server::Empty)
      return "";
    if (!socket.isEmpty())
      sockets.push_back(std::make_unique<Socket>(socket, server));
    Names.push_back(name);
    return Names.back().constData();
  };
  const QByteArray dir = runtime.path().toLocal8Bit();
  QByteArray display;
  if (d.x11 == Server::Answers || d.x11 == Server::Gone)
    sockets.push_back(X11Socket(d.x11, display));
  serve(d.usualSocket, dir + "/wayland-0", "");
  const char *x11 = d.x11 == Server::Remote ? "localhost:10.0" : serve(d.x11, {}, ":" + display);
  const char *wayland = serve(d.wayland, dir + "/wayland-1", "wayland-1");
  for (const auto &socket : sockets)
    ASSERT_TRUE(socket->Bound);
  Set("QT_QPA_PLATFORM", d.platform);
  Set("DISPLAY", x11);
  Set("WAYLAND_DISPLAY", wayland);
  Set("WAYLAND_SOCKET", nullptr);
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
