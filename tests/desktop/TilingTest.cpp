// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real game under the tiling managers i3 (X11) and sway (Wayland), each
// given the rule docs/desktops.md gives for it: the window names itself as
// that page says, and floats at its designed size instead of being stretched.
#include "DesktopApplication.h"
#include "Eventually.h"
#include "PrivateSession.h"
#include "RealGame.h"
#include "RealWindow.h"
#include "XDesktop.h"
#include "tests/support/QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

namespace {

// Each fixture pulls the for_window lines out of the documentation page, writes them into a
// temporary configuration and starts its manager on that file, so an edit to the page changes what
// is tested. The test bodies then launch the game and poll the manager until the window has the
// designed size, 825 by 592. X11 is asked through the desktop helper, sway through the JSON tree
// from swaymsg. Rules must be read and the file closed before the manager starts.
constexpr const char *MainTitle = "Shoot the squares!";
// The client area as designed, below a menu bar of one line.
constexpr QSize Designed(825, 574 + 18);

// The lines of docs/desktops.md's rules that name this criterion.
QStringList RulesFromDocs(const QString &criterion) {
  // A page that can't be opened gives the same empty list as one without a matching rule, and both
  // tests turn that into a failure.
  QFile page(ZANDORIL_SOURCE_DIR "/docs/desktops.md");
  if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  QStringList rules;
  // With "class" as the criterion, a line must begin "for_window [class=" once its indentation is
  // gone; prose that mentions a rule further along the line is passed over.
  for (const QString &line : QString::fromUtf8(page.readAll()).split('\n'))
    if (line.trimmed().startsWith("for_window [" + criterion + "="))
      rules << line.trimmed();
  return rules;
}

// i3 with the page's rule, in a configuration of its own.
class I3Config {
protected:
  I3Config() {
    Config.setFileTemplate(QDir::tempPath() + "/zandoril-i3-XXXXXX");
    if (Config.open()) {
      // i3 takes the syntax version from this line instead of guessing it from the contents.
      Config.write("# i3 config file (v4)\n");
      Config.write(Rules.join('\n').toUtf8() + "\n");
      // Closing flushes the text to disk for i3 to read; the file itself stays until Config is
      // destroyed.
      Config.close();
    }
  }
  QStringList Rules = RulesFromDocs("class");
  QTemporaryFile Config;
};

// The configuration is a base class because bases are built before members: Desktop's initializer
// already hands the file's path to i3.
class I3 : public ::testing::Test, protected I3Config {
protected:
  DesktopApplication App;
  XDesktop Desktop{{1280, 1024}, {"i3", {"-c", Config.fileName()}}};
};

TEST_F(I3, TheRuleInTheDocsFloatsTheMainWindowAtItsDesignedSize) {
  // Checked before the skip, so a missing rule fails even on a machine without i3.
  ASSERT_FALSE(Rules.isEmpty()) << "docs/desktops.md gives no rule for i3";
  if (!Installed("i3"))
    GTEST_SKIP() << "i3 is not installed";
  ASSERT_TRUE(Desktop.Ready()) << "i3 did not start: " << Desktop.ManagerOutput().toStdString();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  RealGame game(environment);
  ASSERT_TRUE(game.Started());
  const auto main = FindWindow(MainTitle);
  ASSERT_TRUE(main) << "the main window never appeared";

  EXPECT_EQ(Desktop.Class(*main), QStringList({"zandoril", "zandoril"}));
  QSize size;
  // The size is polled, as the window can be found before i3 has settled it. The variable lives
  // outside the lambda so that a failure prints the last size seen.
  EXPECT_TRUE(Eventually([&] {
    size = Desktop.Client(*main).size();
    return size == Designed;
  })) << "the main window is "
      << testing::PrintToString(size);
  EXPECT_EQ(game->readAllStandardError().toStdString(), "");
}

// sway refuses to run as root: it runs as nobody then, in a directory
// nobody owns, and the game, as root, in a session of its own.
class Sway : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(Rules.isEmpty()) << "docs/desktops.md gives no rule for sway";
    if (!Installed("sway"))
      GTEST_SKIP() << "sway is not installed";
    ASSERT_TRUE(Runtime.isValid() && Session.Ready());
    QFile config(Runtime.filePath("config"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Text));
    // A screen as large as the other desktops have; headless, sway makes 1280 x 720.
    config.write("xwayland disable\noutput HEADLESS-1 resolution 1280x1024\n" +
                 Rules.join('\n').toUtf8() + "\n");
    config.close();
    QStringList command{"sway", "-c", config.fileName()};
    if (geteuid() == 0) {
      // The temporary directory is open to its owner alone, so without the change of owner sway,
      // running as nobody, could not enter it or create its sockets there.
      for (const QString &path : {Runtime.path(), config.fileName()})
        ASSERT_EQ(chown(path.toLocal8Bit().constData(), Nobody, Nobody), 0);
      command = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--"} + command;
      command.prepend("setpriv");
    }
    // Built from nothing rather than copied, so sway inherits no display or session of the machine
    // running the test.
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("XDG_RUNTIME_DIR", Runtime.path());
    environment.insert("WLR_BACKENDS", "headless");
    environment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    environment.insert("WLR_RENDERER", "pixman");
    Compositor.setProcessEnvironment(environment);
    Compositor.setProcessChannelMode(QProcess::MergedChannels);
    // The list is passed by reference, so sway or setpriv gets it with the program name already
    // taken off.
    Compositor.start(command.takeFirst(), command);
    // A started process is not enough: clients need the Wayland socket and Node needs the IPC one.
    // The name wayland-1 can be fixed because the runtime directory is new.
    const bool up =
        Compositor.waitForStarted() && Eventually(
                                           [this] {
                                             return Compositor.state() == QProcess::Running &&
                                                    !IpcSocket().isEmpty() &&
                                                    QFile::exists(Runtime.filePath("wayland-1"));
                                           },
                                           StartingTime);
    ASSERT_TRUE(up) << "sway did not start: " << Compositor.readAll().toStdString();
  }

  // googletest calls this after a failed or skipped SetUp too, when sway may never have started.
  void TearDown() override { End(Compositor); }

  QString IpcSocket() const {
    // Sockets are listed under QDir::System, not as ordinary files. The result is empty until sway
    // has made its socket, which SetUp polls for.
    const QStringList found = QDir(Runtime.path()).entryList({"sway-ipc.*.sock"}, QDir::System);
    return found.isEmpty() ? QString() : Runtime.filePath(found.first());
  }

  // sway's view of the window of this title, as swaymsg shows its tree.
  std::optional<QJsonObject> Node(const QString &title) const {
    QProcess message;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SWAYSOCK", IpcSocket());
    message.setProcessEnvironment(environment);
    message.start("swaymsg", {"-t", "get_tree", "-r"});
    if (!message.waitForFinished(10000) || message.exitCode() != 0)
      return std::nullopt;
    // A depth-first walk with its own stack, starting at the root of the tree. Output that does
    // not parse becomes an empty object, and the walk ends with nothing found.
    std::vector<QJsonObject> open{
        QJsonDocument::fromJson(message.readAllStandardOutput()).object()};
    while (!open.empty()) {
      const QJsonObject node = open.back();
      open.pop_back();
      // Workspaces and containers have names as well; asking for app_id keeps one of the same name
      // from being taken for the window.
      if (node.value("name").toString() == title && node.contains("app_id"))
        return node;
      // sway lists floating windows apart from tiled ones, so with "nodes" alone the window would
      // be missed once the rule works.
      for (const char *children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(children).toArray())
          open.push_back(child.toObject());
    }
    return std::nullopt;
  }

  // The setpriv arguments in SetUp spell out the same number; if they differed, sway would not own
  // its directory.
  static constexpr uid_t Nobody = 65534;
  DesktopApplication App;
  QStringList Rules = RulesFromDocs("app_id");
  QTemporaryDir Runtime;
  PrivateSession Session;
  QProcess Compositor;
};

TEST_F(Sway, TheRuleInTheDocsFloatsTheMainWindowAtItsDesignedSize) {
  QProcessEnvironment environment = Session.Environment(QProcessEnvironment::systemEnvironment());
  environment.insert("QT_QPA_PLATFORM", "wayland");
  // A full path, because XDG_RUNTIME_DIR now names the session's directory while the socket lies
  // in sway's.
  environment.insert("WAYLAND_DISPLAY", Runtime.filePath("wayland-1"));
  environment.remove("DISPLAY");
  RealGame game(environment);
  ASSERT_TRUE(game.Started());

  std::optional<QJsonObject> node;
  EXPECT_TRUE(Eventually([&] {
    node = Node(MainTitle);
    return node && node->value("type").toString() == "floating_con" &&
           QSize(node->value("window_rect")["width"].toInt(),
                 node->value("window_rect")["height"].toInt()) == Designed;
  })) << "sway shows the main window as "
      << (node ? QJsonDocument(*node).toJson(QJsonDocument::Compact).left(400).toStdString()
               : "nothing");
  // The expectation above lets the test go on after a failure, and an empty node must not be
  // dereferenced below.
  ASSERT_TRUE(node);
  EXPECT_EQ(node->value("app_id").toString(), "org.zandoril.Zandoril");
  EXPECT_EQ(game->readAllStandardError().toStdString(), "");
}

} // namespace
