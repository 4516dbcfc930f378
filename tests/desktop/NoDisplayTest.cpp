// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real game started where there is no display to show it on, as from a
// text console, a service, or after the ssh session that forwarded X has
// ended: it says so in one line and fails, without a crash or an abort that
// crash reporters would count. Started on displays that Qt can open, however
// they are named or reached, it opens its window.
#include "DesktopApplication.h"
#include "Eventually.h"
#include "tests/support/CaseName.h"
#include "tests/support/WithoutDisplay.h"

#include "vcl/TApplication.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

const std::string NoDisplayLine =
    "zandoril: no display to open the game's windows on: set DISPLAY (X11) or "
    "WAYLAND_DISPLAY (Wayland), or choose a platform with QT_QPA_PLATFORM\n";

class NoDisplay : public WithoutDisplay {
protected:
  // Ended with status 1 and the game's line alone: Qt's words are held back.
  static void SaidNoDisplay(const Ended &ended) {
    EXPECT_EQ(ended.status, QProcess::NormalExit);
    EXPECT_EQ(ended.code, 1);
    EXPECT_EQ(ended.err, NoDisplayLine);
    EXPECT_EQ(ended.out, "");
  }

  DesktopApplication App;
};

TEST_F(NoDisplay, TheGameSaysWhatIsMissingAndExitsWithStatusOne) {
  const Ended ended = Run({});
  SaidNoDisplay(ended);
  EXPECT_EQ(ended.err, NoDisplayLine);
}

// Qt's framebuffer platform without its device makes no screen at all.
TEST_F(NoDisplay, AFramebufferThatIsNotThere) {
  Environment.insert("QT_QPA_PLATFORM", "linuxfb:fb=" + Runtime.filePath("fb0"));
  SaidNoDisplay(Run({}));
}

// The same platform chosen on the command line reaches Qt as well.
TEST_F(NoDisplay, AFramebufferChosenOnTheCommandLine) {
  SaidNoDisplay(Run({"-platform", "linuxfb:fb=" + Runtime.filePath("fb0")}));
}

// A compositor with no output: Qt makes a stand-in screen with no area.
TEST_F(NoDisplay, ACompositorWithoutOutput) {
  if (QStandardPaths::findExecutable("weston").isEmpty())
    GTEST_SKIP() << "weston is not installed";
  const QString socket = "zandoril-no-output";
  QProcess compositor;
  compositor.setProcessEnvironment(Environment);
  compositor.setProcessChannelMode(QProcess::MergedChannels);
  compositor.start("weston", {"--backend=headless-backend.so", "--no-outputs", "--no-config",
                              "--idle-time=0", "--socket=" + socket});
  const bool up =
      compositor.waitForStarted() && Eventually(
                                         [&] {
                                           return compositor.state() == QProcess::Running &&
                                                  QFile::exists(Runtime.filePath(socket));
                                         },
                                         StartingTime);
  // Installed, it must start, however loaded the machine.
  ASSERT_TRUE(up) << "weston did not start: " << compositor.readAll().toStdString();
  Environment.insert("WAYLAND_DISPLAY", socket);
  Environment.insert("QT_QPA_PLATFORM", "wayland");
  SaidNoDisplay(Run({}));
  End(compositor);
}

// Servers and sockets for one start of the game, made by the test.

// Display n taken as X servers take it, by its lock file, for as long as
// this lives. Started with -displayfd, Xvfb neither reads nor writes the
// lock, so two of them given the same number both come up where their
// transports differ: one on TCP alone and one on local sockets alone.
// The file is also held with flock, which ends with the test that holds
// it, so that one left by a test that was killed is taken over safely.
class DisplayLock {
public:
  explicit DisplayLock(int n) : Path("/tmp/.X" + QByteArray::number(n) + "-lock") {
    Fd = open(Path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    struct stat held {};
    struct stat named {};
    // The inode still named by the path: not one its holder has just let go.
    if (Fd < 0 || flock(Fd, LOCK_EX | LOCK_NB) != 0 || fstat(Fd, &held) != 0 ||
        stat(Path.constData(), &named) != 0 || held.st_ino != named.st_ino)
      return;
    // An X server started without -displayfd writes its pid there alone.
    char text[12] = {};
    const pid_t holder = pread(Fd, text, sizeof text - 1, 0) > 0 ? pid_t(std::atol(text)) : 0;
    if (holder > 0 && (kill(holder, 0) == 0 || errno == EPERM))
      return;
    const QByteArray pid = QByteArray::number(getpid()).rightJustified(10) + '\n';
    Held = ftruncate(Fd, 0) == 0 &&
           pwrite(Fd, pid.constData(), std::size_t(pid.size()), 0) == ssize_t(pid.size());
  }
  ~DisplayLock() {
    if (Held)
      unlink(Path.constData());
    if (Fd >= 0)
      close(Fd);
  }
  DisplayLock(const DisplayLock &) = delete;
  DisplayLock &operator=(const DisplayLock &) = delete;

  bool Held = false;

private:
  QByteArray Path;
  int Fd = -1;
};

// Xvfb with the arguments given, on the first display from 500 on that no
// other server has: away from those that pick the lowest free number
// themselves, and locked, so that a server on one transport alone, TCP here
// or a local socket there, never shares its number with another.
class Xvfb {
public:
  explicit Xvfb(const QStringList &arguments) {
    // It ends with the test, so that none is left serving a number unlocked.
    Process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    for (int n = 500; n < 600 && Number < 0; ++n) {
      auto lock = std::make_unique<DisplayLock>(n);
      if (!lock->Held)
        continue;
      // It writes its number once it answers, and ends at once where a
      // server without a lock has the number on one of its transports. It
      // must not reset when its last client goes: the test's looks at the
      // screen come and go, and a reset drops a game still connecting.
      Process.start("Xvfb", QStringList{":" + QString::number(n), "-displayfd", "1", "-noreset"} +
                                arguments);
      if (!Process.waitForStarted())
        return;
      while (!Process.canReadLine() && Process.waitForReadyRead(StartingTime)) {
      }
      if (Process.canReadLine()) {
        Number = Process.readLine().trimmed().toInt();
        Lock = std::move(lock);
      } else {
        End(Process);
      }
    }
  }
  ~Xvfb() { End(Process); }
  Xvfb(const Xvfb &) = delete;
  Xvfb &operator=(const Xvfb &) = delete;

  void Kill() { Process.kill(); }

  int Number = -1;

private:
  QProcess Process;
  std::unique_ptr<DisplayLock> Lock;
};

// What stands on a TCP port of the loopback in place of an X server.
enum class Listener { Gone, Silent, Closing, Garbage, Forward };

// The TCP port of an X display from 600 on that is free, held for the case,
// and a thread that answers on it as the listener does: bound and deaf, as
// after the ssh session that forwarded it has ended, accepts and never says
// a word, closes at once, sends what is not X, or forwards to a local socket
// as ssh -X does.
class Port {
public:
  Port(Listener listener, QByteArray forwardTo = {})
      : Kind(listener), Target(std::move(forwardTo)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int n = 600; n < 1000 && Number < 0; ++n) {
      Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      address.sin_port = htons(std::uint16_t(6000 + n));
      if (bind(Fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
          (listener == Listener::Gone || listen(Fd, 8) == 0))
        Number = n;
      else
        close(Fd);
    }
    if (Number >= 0 && listener != Listener::Gone)
      Accepting = std::thread([this] { Accept(); });
  }
  ~Port() {
    if (Number < 0)
      return;
    shutdown(Fd, SHUT_RDWR);
    if (Accepting.joinable())
      Accepting.join();
    for (int fd : Open)
      shutdown(fd, SHUT_RDWR);
    for (std::thread &relay : Relays)
      relay.join();
    for (int fd : Open)
      close(fd);
    close(Fd);
  }
  Port(const Port &) = delete;
  Port &operator=(const Port &) = delete;

  int Number = -1;

private:
  void Accept() {
    for (int client; (client = accept4(Fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      Open.push_back(client);
      if (Kind == Listener::Closing) {
        shutdown(client, SHUT_RDWR);
      } else if (Kind == Listener::Garbage) {
        const std::string garbage(4096, 'G');
        [[maybe_unused]] const ssize_t sent = send(client, garbage.data(), garbage.size(), 0);
        shutdown(client, SHUT_RDWR);
      } else if (Kind == Listener::Forward) {
        const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, Target.constData(), std::size_t(Target.size()));
        if (::connect(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
          ADD_FAILURE() << "nothing on " << Target.constData();
        Open.push_back(server);
        Relays.emplace_back([client, server] { Relay(client, server); });
      }
    }
  }

  // Copies both ways until either side closes.
  static void Relay(int a, int b) {
    pollfd both[] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
    char buffer[65536];
    while (poll(both, 2, -1) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (!both[i].revents)
          continue;
        const ssize_t n = read(both[i].fd, buffer, sizeof buffer);
        if (n <= 0 || write(both[1 - i].fd, buffer, std::size_t(n)) != n) {
          shutdown(a, SHUT_RDWR);
          shutdown(b, SHUT_RDWR);
          return;
        }
      }
    }
  }

  Listener Kind;
  QByteArray Target;
  int Fd = -1;
  std::thread Accepting;
  std::vector<int> Open;
  std::vector<std::thread> Relays;
};

// An authority file with one cookie, the only one the server will take.
void WriteCookie(const QString &path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QDataStream out(&file);
  auto field = [&](const QByteArray &bytes) {
    out << quint16(bytes.size());
    out.writeRawData(bytes.constData(), int(bytes.size()));
  };
  constexpr quint16 AnyAddress = 0xffff;
  out << AnyAddress;
  field({});
  field({});
  field("MIT-MAGIC-COOKIE-1");
  field(QByteArray::fromHex("00112233445566778899aabbccddeeff"));
}

// Where the game is started and what stands there.
enum class Server {
  None,
  Xvfb,      // on its local sockets and TCP
  TcpOnly,   // on TCP alone
  Cookie,    // wanting a cookie the player has not
  Dying,     // killed 80 ms after the game starts
  Forwarded, // a TCP port in front of its local socket
  Gone,      // a port bound by nothing that listens
  Silent,    // a port that accepts and never answers
  Closing,   // a port that closes at once
  Garbage,   // a port that answers what is not X
};

struct Start {
  const char *Name;
  Server server;
  QStringList environment; // NAME=VALUE; %1 is the display's number
  QStringList arguments;
  // Empty where the game opens its window; else the first line it may say
  // after its name, one of these, %1 the display's number.
  QStringList said;
  int megabytes = 0; // the limit of its address space, none if 0
};
void PrintTo(const Start &s, std::ostream *os) {
  *os << s.Name;
}

QString NoAnswer(const char *display) {
  return QString("cannot open the game's windows on the X display '") + display +
         "': no X server answers there";
}
const QString Waited = "cannot open the game's windows on the X display 'localhost:%1': no answer "
                       "within " +
                       QString::number(TApplication::StartPatience) + " seconds";

const Start Starts[] = {
    {"TcpOnly", Server::TcpOnly, {"DISPLAY=:%1"}, {}, {}},
    {"Inet6", Server::Xvfb, {"DISPLAY=inet6/[::1]:%1"}, {}, {}},
    {"UnixPrefix", Server::Xvfb, {"DISPLAY=unix/:%1"}, {}, {}},
    {"SshForward", Server::Forwarded, {"DISPLAY=localhost:%1.0"}, {}, {}},
    {"OffscreenChosen", Server::None, {"QT_QPA_PLATFORM=xcb"}, {"-platform", "offscreen"}, {}},
    {"CookieRefused",
     Server::Cookie,
     {"DISPLAY=:%1", "XAUTHORITY=/nonexistent"},
     {},
     {"cannot open the game's windows on the X display ':%1': authorisation refused"}},
    {"RemoteDisplayGone",
     Server::Gone,
     {"DISPLAY=localhost:%1.0"},
     {},
     {NoAnswer("localhost:%1.0")}},
    {"AcceptsThenSilent", Server::Silent, {"DISPLAY=localhost:%1"}, {}, {Waited}},
    {"ClosesAtOnce", Server::Closing, {"DISPLAY=localhost:%1"}, {}, {NoAnswer("localhost:%1")}},
    {"SendsGarbage", Server::Garbage, {"DISPLAY=localhost:%1"}, {}, {NoAnswer("localhost:%1")}},
    {"DisplayGarbage", Server::None, {"DISPLAY=garbage"}, {}, {NoAnswer("garbage")}},
    {"DisplayColonAlone", Server::None, {"DISPLAY=:"}, {}, {NoAnswer(":")}},
    {"DisplayBadScreen", Server::None, {"DISPLAY=:999.x"}, {}, {NoAnswer(":999.x")}},
    {"PlatformArgumentBogus",
     Server::None,
     {},
     {"-platform", "bogus"},
     {"cannot open the game's windows: unknown platform 'bogus'"}},
    {"PlatformVariableBogus",
     Server::None,
     {"QT_QPA_PLATFORM=bogus"},
     {},
     {"cannot open the game's windows: unknown platform 'bogus'"}},
    {"EglfsWithoutDrm",
     Server::None,
     {"QT_QPA_PLATFORM=eglfs"},
     {},
     {"cannot open the game's windows on the platform 'eglfs': no graphics device (DRM) to draw "
      "on"}},
    {"MinimalEglWithoutDrm",
     Server::None,
     {"QT_QPA_PLATFORM=minimalegl"},
     {},
     {"cannot open the game's windows on the platform 'minimalegl': no EGL display to draw on"}},
    {"WaylandSocketNotOpen",
     Server::None,
     {"QT_QPA_PLATFORM=wayland", "WAYLAND_SOCKET=57"},
     {},
     {"cannot open the game's windows on the Wayland connection handed down in WAYLAND_SOCKET=57: "
      "it is not an open connection"}},
    {"WaylandCompositorGone",
     Server::None,
     {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=zandoril-gone"},
     {},
     {"cannot open the game's windows on the Wayland display 'zandoril-gone': no Wayland "
      "compositor answers there"}},
    // Gone before the game connects, as it connects, or once it has.
    {"XServerDiesAtOnce",
     Server::Dying,
     {"DISPLAY=:%1"},
     {},
     // Qt may also give up first in its own words, for whichever request of
     // the start the server no longer answered.
     {NoAnswer(":%1"), "lost the X display ':%1': its X server has gone",
      "cannot open the game's windows on the X display ':%1': Qt crashed while starting",
      "cannot open the game's windows on the X display ':%1': Qt says \"*"}},
#ifndef ZANDORIL_SANITIZED
    // AddressSanitizer reserves terabytes of address space before main, so
    // that a game built with it never starts under such a limit.
    {"AddressSpaceOf100MB",
     Server::Xvfb,
     {"DISPLAY=:%1"},
     {},
     {"not enough memory to run the game: its address space is limited to 100 MB (ulimit -v)"},
     100},
#endif
};

// Whether a window is shown at the top of the X display.
bool WindowShown(const QByteArray &display) {
  xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
  bool shown = false;
  if (!xcb_connection_has_error(connection)) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), free);
    const xcb_window_t *children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
    for (int i = 0; tree && i < xcb_query_tree_children_length(tree.get()) && !shown; ++i) {
      std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
          xcb_get_window_attributes_reply(
              connection, xcb_get_window_attributes(connection, children[i]), nullptr),
          free);
      shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }
  }
  xcb_disconnect(connection);
  return shown;
}

class Starting : public NoDisplay, public ::testing::WithParamInterface<Start> {};

// Started as a hostile user would start it, on real servers and sockets, the
// game opens its window wherever Qt can, and elsewhere says why in one line
// and ends with status 1, in bounded time, without a crash.
TEST_P(Starting, OpensItsWindowOrSaysWhyInOneLine) {
  const Start &s = GetParam();
  QTemporaryDir files;
  ASSERT_TRUE(files.isValid());
  std::unique_ptr<Xvfb> x;
  std::unique_ptr<Port> port;
  switch (s.server) {
  case Server::Xvfb:
  case Server::Dying:
    x = std::make_unique<Xvfb>(QStringList{"-listen", "tcp"});
    break;
  case Server::TcpOnly:
    x = std::make_unique<Xvfb>(
        QStringList{"-nolisten", "unix", "-nolisten", "local", "-listen", "tcp"});
    break;
  case Server::Cookie:
    ASSERT_NO_FATAL_FAILURE(WriteCookie(files.filePath("cookie")));
    x = std::make_unique<Xvfb>(QStringList{"-auth", files.filePath("cookie")});
    break;
  case Server::Forwarded:
    x = std::make_unique<Xvfb>(QStringList{"-nolisten", "tcp"});
    ASSERT_GE(x->Number, 0);
    port = std::make_unique<Port>(Listener::Forward,
                                  "/tmp/.X11-unix/X" + QByteArray::number(x->Number));
    break;
  case Server::Gone:
    port = std::make_unique<Port>(Listener::Gone);
    break;
  case Server::Silent:
    port = std::make_unique<Port>(Listener::Silent);
    break;
  case Server::Closing:
    port = std::make_unique<Port>(Listener::Closing);
    break;
  case Server::Garbage:
    port = std::make_unique<Port>(Listener::Garbage);
    break;
  case Server::None:
    break;
  }
  if (x) {
    ASSERT_GE(x->Number, 0) << "Xvfb did not start";
  }
  if (port) {
    ASSERT_GE(port->Number, 0) << "no free port for a display";
  }
  const int number = port ? port->Number : x ? x->Number : -1;
  for (const QString &setting : s.environment)
    Environment.insert(setting.section('=', 0, 0),
                       setting.section('=', 1).replace("%1", QString::number(number)));

  QProcess game;
  game.setProcessEnvironment(Environment);
  const rlim_t limit = rlim_t(s.megabytes) << 20;
  if (limit)
    game.setChildProcessModifier([limit] {
      const rlimit space{limit, limit};
      setrlimit(RLIMIT_AS, &space);
    });
  QElapsedTimer clock;
  clock.start();
  game.start(ZANDORIL_BINARY, s.arguments);
  ASSERT_TRUE(game.waitForStarted());
  if (s.server == Server::Dying) {
    QThread::msleep(80);
    x->Kill();
  }

  if (s.said.isEmpty()) {
    // A loaded machine may take its time to show the window, never to fail.
    const QByteArray display = ":" + QByteArray::number(x ? x->Number : -1);
    if (x)
      Eventually([&] { return game.state() != QProcess::Running || WindowShown(display); },
                 StartingTime);
    else // Offscreen shows nothing; a start that fails has ended by then.
      game.waitForFinished((TApplication::StartPatience + 2) * 1000);
    EXPECT_EQ(game.state(), QProcess::Running)
        << "status " << game.exitCode() << ": " << game.readAllStandardError().toStdString();
    if (x) {
      EXPECT_TRUE(WindowShown(display)) << game.readAllStandardError().toStdString();
    }
    End(game);
    return;
  }
  // The longest a start may take to fail is the game's patience; the rest
  // is room for a loaded machine.
  const bool ended = game.waitForFinished(StartingTime);
  const qint64 took = clock.elapsed();
  if (!ended)
    End(game);
  ASSERT_TRUE(ended) << "the game did not end";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "a crash, perhaps with a core";
  EXPECT_EQ(game.exitCode(), 1);
  EXPECT_LT(took, (TApplication::StartPatience + 20) * 1000);
  EXPECT_EQ(game.readAllStandardOutput().toStdString(), "");
  const QString err = QString::fromLocal8Bit(game.readAllStandardError());
  EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
  const QString first = err.section('\n', 0, 0);
  QStringList expected;
  for (const QString &said : s.said)
    expected << QString("zandoril: ") + QString(said).replace("%1", QString::number(number));
  // A line that ends in * stands for every line that begins as it does.
  const auto says = [&first](const QString &line) {
    return line.endsWith('*') ? first.startsWith(line.chopped(1)) : first == line;
  };
  EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), says))
      << first.toStdString() << "\nnot one of\n"
      << expected.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(NoDisplay, Starting, ::testing::ValuesIn(Starts), CaseName<Start>);

} // namespace
