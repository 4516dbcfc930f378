// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real game started where there is no display to show it on, as from a
// text console, a service, or after the ssh session that forwarded X has
// ended: it says so in one line and fails, without a crash or an abort that
// crash reporters would count.
#include "DesktopApplication.h"
#include "Eventually.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

const std::string NoDisplayLine =
    ZANDORIL_BINARY ": no display to open the game's windows on: set DISPLAY (X11) or "
                    "WAYLAND_DISPLAY (Wayland), or choose a platform with QT_QPA_PLATFORM\n";

struct Ended {
  QProcess::ExitStatus status;
  int code;
  std::string out;
  std::string err;
};

class NoDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Runtime.isValid());
    // A runtime directory without a Wayland socket, whatever session runs this.
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
      Environment.remove(variable);
    Environment.insert("XDG_RUNTIME_DIR", Runtime.path());
  }

  Ended Run(const QStringList &arguments) {
    QProcess game;
    game.setProcessEnvironment(Environment);
    game.start(ZANDORIL_BINARY, arguments);
    EXPECT_TRUE(game.waitForStarted());
    if (!game.waitForFinished(30000)) {
      game.kill();
      game.waitForFinished();
      ADD_FAILURE() << "the game did not end";
    }
    return {game.exitStatus(), game.exitCode(), game.readAllStandardOutput().toStdString(),
            game.readAllStandardError().toStdString()};
  }

  // Ended with status 1, Qt's words perhaps before, the game's line last.
  static void SaidNoDisplay(const Ended &ended) {
    EXPECT_EQ(ended.status, QProcess::NormalExit);
    EXPECT_EQ(ended.code, 1);
    ASSERT_GE(ended.err.size(), NoDisplayLine.size()) << ended.err;
    EXPECT_EQ(ended.err.substr(ended.err.size() - NoDisplayLine.size()), NoDisplayLine)
        << ended.err;
    EXPECT_EQ(ended.out, "");
  }

  DesktopApplication App;
  QTemporaryDir Runtime;
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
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

// The display an ssh session forwarded, once it has ended: nothing on the
// port any more. The port is held, bound but not listening, for the test.
TEST_F(NoDisplay, ARemoteDisplayThatHasGone) {
  const int held = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(held, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(held, reinterpret_cast<const sockaddr *>(&address), size), 0);
  ASSERT_EQ(getsockname(held, reinterpret_cast<sockaddr *>(&address), &size), 0);
  const int number = ntohs(address.sin_port) - 6000;
  Environment.insert("DISPLAY", QString("localhost:%1.0").arg(number));
  if (number >= 0)
    SaidNoDisplay(Run({}));
  close(held);
  if (number < 0)
    GTEST_SKIP() << "the port given is below the X displays'";
}

// A compositor with no output: Qt makes a stand-in screen with no area.
TEST_F(NoDisplay, ACompositorWithoutOutput) {
  const QString socket = "zandoril-no-output";
  QProcess compositor;
  compositor.setProcessEnvironment(Environment);
  compositor.setProcessChannelMode(QProcess::MergedChannels);
  compositor.start("weston", {"--backend=headless-backend.so", "--no-outputs", "--no-config",
                              "--idle-time=0", "--socket=" + socket});
  const bool up =
      compositor.waitForStarted() && Eventually([&] {
        return compositor.state() == QProcess::Running && QFile::exists(Runtime.filePath(socket));
      });
  if (!up)
    GTEST_SKIP() << "weston cannot start here: " << compositor.readAll().toStdString();
  Environment.insert("WAYLAND_DISPLAY", socket);
  Environment.insert("QT_QPA_PLATFORM", "wayland");
  SaidNoDisplay(Run({}));
  End(compositor);
}

} // namespace
