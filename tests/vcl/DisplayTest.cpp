// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "tests/support/CaseName.h"
#include "vcl/TApplication.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A display server as the environment names it: not named, named as empty,
// answering, or gone with its socket perhaps left behind.
enum class Server { Unset, Empty, Answers, Gone };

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
                 Gone = Server::Gone;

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
  const char *x11 = serve(d.x11, {}, ":" + display);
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

// An X server on a host, as after ssh -X: answering on its TCP port, gone
// from it, or there but silent, its queue of connections full, so that a
// connection neither succeeds nor fails until it is given up.
enum class Host { Answers, Gone, Silent };

struct RemoteCase {
  const char *Name;
  const char *display; // %1 stands for the display's number
  const char *address; // where the server listens
  Host host;
  bool canOpen;
};
void PrintTo(const RemoteCase &r, std::ostream *os) {
  *os << r.Name;
}

const RemoteCase Remotes[] = {
    {"ByName", "localhost:%1.0", "127.0.0.1", Host::Answers, true},
    {"ByNameGone", "localhost:%1.0", "127.0.0.1", Host::Gone, false},
    {"ByNameSilent", "localhost:%1", "127.0.0.1", Host::Silent, false},
    {"TcpIPv4", "tcp/127.0.0.1:%1", "127.0.0.1", Host::Answers, true},
    {"IPv4Gone", "127.0.0.1:%1.1", "127.0.0.1", Host::Gone, false},
    {"IPv6", "[::1]:%1", "::1", Host::Answers, true},
    {"IPv6Gone", "[::1]:%1", "::1", Host::Gone, false},
};

// The TCP port of an X display on the address: the first display from 4000
// on whose port is free there, kept bound for the test so that no test
// running beside takes it.
class TcpServer {
public:
  TcpServer(const char *address, Host host) {
    sockaddr_storage storage{};
    const bool v6 = std::strchr(address, ':') != nullptr;
    socklen_t size = v6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    auto *in4 = reinterpret_cast<sockaddr_in *>(&storage);
    auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
    storage.ss_family = v6 ? AF_INET6 : AF_INET;
    if (inet_pton(storage.ss_family, address,
                  v6 ? static_cast<void *>(&in6->sin6_addr)
                     : static_cast<void *>(&in4->sin_addr)) != 1)
      return;
    for (int n = 4000; n < 5000 && Number < 0; ++n) {
      const int fd = socket(storage.ss_family, SOCK_STREAM, 0);
      if (fd < 0)
        return;
      const auto port = htons(std::uint16_t(6000 + n));
      (v6 ? in6->sin6_port : in4->sin_port) = port;
      if (bind(fd, reinterpret_cast<const sockaddr *>(&storage), size) == 0) {
        Number = n;
        Listener = fd;
      } else {
        close(fd);
      }
    }
    if (Number < 0 || host == Host::Gone)
      return;
    // A queue of no more than one, filled at once.
    if (listen(Listener, host == Host::Silent ? 0 : 1) != 0) {
      Number = -1;
      return;
    }
    if (host == Host::Silent) {
      Filler = socket(storage.ss_family, SOCK_STREAM, 0);
      if (::connect(Filler, reinterpret_cast<const sockaddr *>(&storage), size) != 0)
        Number = -1;
    }
  }
  ~TcpServer() {
    for (int fd : {Filler, Listener})
      if (fd >= 0)
        close(fd);
  }
  TcpServer(const TcpServer &) = delete;
  TcpServer &operator=(const TcpServer &) = delete;

  int Number = -1;

private:
  int Listener = -1;
  int Filler = -1;
};

class StartingOnRemoteDisplay : public ::testing::TestWithParam<RemoteCase> {
protected:
  void SetUp() override {
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY"})
      Saved.emplace_back(name, qgetenv(name));
  }
  void TearDown() override {
    for (const auto &[name, value] : Saved)
      qputenv(name, value);
  }
  std::vector<std::pair<const char *, QByteArray>> Saved;
};

TEST_P(StartingOnRemoteDisplay, TriesTheHostsPort) {
  const RemoteCase &r = GetParam();
  TcpServer server(r.address, r.host);
  if (server.Number < 0 && std::strchr(r.address, ':'))
    GTEST_SKIP() << "no IPv6 loopback here";
  ASSERT_GE(server.Number, 0);
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("DISPLAY", QString(r.display).arg(server.Number).toLocal8Bit());
  char arg0[] = "zandoril";
  char *argv[] = {arg0, nullptr};

  ::testing::internal::CaptureStderr();
  const bool canOpen = TApplication::CanOpenWindows(1, argv);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(canOpen, r.canOpen) << qgetenv("DISPLAY").constData();
  EXPECT_EQ(said.empty(), r.canOpen) << said;
}

// Qt's -display stands before DISPLAY, as Qt itself takes it.
TEST_F(StartingOnRemoteDisplay, TheDisplayArgumentStandsBeforeTheVariable) {
  QByteArray answering, gone;
  const std::unique_ptr<Socket> up = X11Socket(Server::Answers, answering);
  const std::unique_ptr<Socket> down = X11Socket(Server::Gone, gone);
  qputenv("QT_QPA_PLATFORM", "xcb");
  char arg0[] = "zandoril";
  char option[] = "-display";
  for (const auto &[variable, argument, canOpen] :
       {std::tuple{gone, answering, true}, std::tuple{answering, gone, false}}) {
    qputenv("DISPLAY", ":" + variable);
    std::string value = ":" + argument.toStdString();
    char *argv[] = {arg0, option, value.data(), nullptr};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(TApplication::CanOpenWindows(3, argv), canOpen) << value;
    ::testing::internal::GetCapturedStderr();
  }
}

INSTANTIATE_TEST_SUITE_P(Vcl, StartingOnRemoteDisplay, ::testing::ValuesIn(Remotes),
                         CaseName<RemoteCase>);

} // namespace
