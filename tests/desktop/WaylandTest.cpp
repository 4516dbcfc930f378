// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real game on Wayland, on Qt's wayland platform: under a headless
// weston its window maps and shows the playfield, and the platform has
// nothing to complain about; under the compositors of GNOME (mutter) and
// KDE Plasma (KWin) its windows have their designed size and their owners,
// Pause stops the motion, and a dialog is never left out of sight.
#include "DesktopApplication.h"
#include "Eventually.h"
#include "PrivateSession.h"
#include "RealGame.h"
#include "WaylandLog.h"
#include "tests/support/CaseName.h"
#include "tests/support/QtPrinting.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr const char *Socket = "zandoril-test";

// Runs of pixels along a row: dark, light or neither.
bool Dark(QRgb c) {
  return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
}
bool Light(QRgb c) {
  return qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) > 220;
}

// A row crosses the playfield where it runs through a black panel, a white
// field at least 400 pixels wide and a second black panel, in this order.
bool CrossesThePlayfield(const QImage &image, int y) {
  int stage = 0;
  int run = 0;
  const int needed[] = {100, 400, 100};
  for (int x = 0; x < image.width() && stage < 3; ++x) {
    const QRgb c = image.pixel(x, y);
    run = (stage % 2 == 0 ? Dark(c) : Light(c)) ? run + 1 : 0;
    if (run >= needed[stage]) {
      ++stage;
      run = 0;
    }
  }
  return stage == 3;
}

// The playfield is 574 rows high; squares and balls may break a few rows.
bool ShowsThePlayfield(const QImage &image) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    rows += CrossesThePlayfield(image, y);
  return rows >= 400;
}

class Wayland : public ::testing::Test {
protected:
  void SetUp() override {
    if (!Installed("weston"))
      GTEST_SKIP() << "weston is not installed";
    ASSERT_TRUE(Runtime.isValid());
    Environment.insert("XDG_RUNTIME_DIR", Runtime.path());
    Environment.insert("WAYLAND_DISPLAY", Socket);
    // Nothing may fall back to X.
    Environment.remove("DISPLAY");
    Compositor.setProcessEnvironment(Environment);
    Compositor.setWorkingDirectory(Runtime.path());
    Compositor.setProcessChannelMode(QProcess::MergedChannels);
    // Only with pixman can a screenshot be taken; the debug protocol allows it.
    Compositor.start("weston", {"--backend=headless-backend.so", QString("--socket=") + Socket,
                                "--use-pixman", "--width=1280", "--height=1024", "--no-config",
                                "--idle-time=0", "--debug"});
    const bool up =
        Compositor.waitForStarted() && Eventually(
                                           [this] {
                                             return Compositor.state() == QProcess::Running &&
                                                    QFile::exists(Runtime.filePath(Socket));
                                           },
                                           StartingTime);
    ASSERT_TRUE(up) << "weston did not start: " << Compositor.readAll().toStdString();
  }

  void TearDown() override { End(Compositor); }

  // What the compositor shows now, as weston's own screenshooter saves it.
  QImage Screenshot() {
    const QDir folder(Runtime.path());
    for (const QString &old : folder.entryList({"*.png"}))
      QFile::remove(folder.filePath(old));
    QProcess shooter;
    shooter.setProcessEnvironment(Environment);
    shooter.setWorkingDirectory(Runtime.path());
    shooter.start("weston-screenshooter", {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
      return {};
    const QStringList saved = folder.entryList({"*.png"});
    return saved.isEmpty() ? QImage() : QImage(folder.filePath(saved.first()));
  }

  DesktopApplication App;
  QTemporaryDir Runtime;
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  QProcess Compositor;
};

TEST_F(Wayland, TheGameShowsItsPlayfieldQuietly) {
  QProcessEnvironment environment = Environment;
  environment.insert("QT_QPA_PLATFORM", "wayland");
  RealGame game(environment);
  ASSERT_TRUE(game.Started());

  QImage shown;
  EXPECT_TRUE(Eventually([&] {
    shown = Screenshot();
    return ShowsThePlayfield(shown);
  })) << "no playfield on the screen";
  // Some time on the screen for late complaints.
  QTest::qWait(500);
  EXPECT_EQ(game->state(), QProcess::Running);
  EXPECT_EQ(game->readAllStandardError().toStdString(), "");
}

// ---------------------------------------------------------------------------
// mutter and KWin

constexpr const char *MainTitle = "Shoot the squares!";
constexpr const char *DisplayName = "zandoril";
// The client area as designed, below a menu bar of one line.
constexpr QSize Designed(825, 574 + 18);

// Keys by the names xdotool gives them, as Linux numbers them: both
// compositors take these codes.
quint32 KeyCode(const QString &name) {
  static const QHash<QString, quint32> codes{
      {"Escape", 1}, {"Return", 28}, {"ctrl", 29},  {"a", 30},    {"s", 31},
      {"f", 33},     {"h", 35},      {"shift", 42}, {"alt", 56},  {"space", 57},
      {"F1", 59},    {"F3", 61},     {"o", 24},     {"Down", 108}};
  return codes.value(name);
}

// A compositor started for one test on a session of its own, and the way it
// offers to type keys as a player would.
class Compositor {
public:
  virtual ~Compositor() { End(Process); }

  // What of it is not installed here; empty where all of it is.
  virtual QString Missing() const = 0;
  // Empty once it is up, or why it is not.
  virtual QString Start() = 0;
  // Presses each chord ("alt+h", "Down") in turn.
  virtual bool Type(const QStringList &chords) = 0;

  QProcessEnvironment ClientEnvironment() const {
    QProcessEnvironment environment = Session.Environment(QProcessEnvironment::systemEnvironment());
    environment.insert("WAYLAND_DISPLAY", DisplayName);
    environment.remove("DISPLAY");
    return environment;
  }

protected:
  // Starts the program and waits for its socket.
  QString Launch(const QString &program, const QStringList &arguments,
                 QProcessEnvironment environment) {
    if (!Session.Ready())
      return "no session bus";
    environment.remove("WAYLAND_DISPLAY");
    Process.setProcessEnvironment(environment);
    Process.setProcessChannelMode(QProcess::MergedChannels);
    Process.start(program, arguments);
    const bool up =
        Process.waitForStarted() && Eventually(
                                        [&] {
                                          return Process.state() == QProcess::Running &&
                                                 QFile::exists(Session.Path(DisplayName));
                                        },
                                        StartingTime);
    return up ? QString() : program + ": " + QString::fromLocal8Bit(Process.readAll());
  }

  static QList<quint32> Codes(const QString &chord) {
    QList<quint32> codes;
    for (const QString &key : chord.split('+'))
      codes << KeyCode(key);
    return codes;
  }

  PrivateSession Session;
  QProcess Process;
};

// mutter as GNOME Shell runs it, headless; keys go through its remote
// desktop interface on the session bus.
class Mutter : public Compositor {
public:
  QString Missing() const override { return Installed("mutter") ? QString() : "mutter"; }

  QString Start() override {
    const QString failed = Launch("mutter",
                                  {"--headless", "--wayland", "--no-x11", "--wayland-display",
                                   DisplayName, "--virtual-monitor", "1280x1024"},
                                  ClientEnvironment());
    if (!failed.isEmpty())
      return failed;
    QDBusMessage session;
    Eventually(
        [&] {
          session = Bus.call(QDBusMessage::createMethodCall(
              "org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
              "org.gnome.Mutter.RemoteDesktop", "CreateSession"));
          return session.type() == QDBusMessage::ReplyMessage;
        },
        StartingTime);
    if (session.type() != QDBusMessage::ReplyMessage || session.arguments().isEmpty())
      return "no remote desktop session: " + session.errorMessage();
    Path = session.arguments().front().value<QDBusObjectPath>().path();
    const QDBusMessage started = Call("Start", {});
    return started.type() == QDBusMessage::ErrorMessage ? started.errorMessage() : QString();
  }

  bool Type(const QStringList &chords) override {
    for (const QString &chord : chords) {
      const QList<quint32> codes = Codes(chord);
      for (quint32 code : codes)
        if (Call("NotifyKeyboardKeycode", {code, true}).type() == QDBusMessage::ErrorMessage)
          return false;
      for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        Call("NotifyKeyboardKeycode", {*code, false});
      QTest::qWait(50);
    }
    return true;
  }

  ~Mutter() override { QDBusConnection::disconnectFromBus(Bus.name()); }

private:
  QDBusMessage Call(const QString &method, const QVariantList &arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        "org.gnome.Mutter.RemoteDesktop", Path, "org.gnome.Mutter.RemoteDesktop.Session", method);
    message.setArguments(arguments);
    return Bus.call(message);
  }

  QDBusConnection Bus = QDBusConnection::connectToBus(
      ClientEnvironment().value("DBUS_SESSION_BUS_ADDRESS"), "mutter");
  QString Path;
};

// KWin as Plasma runs it, on a virtual output. The installed binary carries
// a file capability that root may not exec; a plain copy of it starts. Keys
// go through its fake-input protocol, and its scripting shows and changes
// what it does with the windows.
class KWin : public Compositor {
public:
  QString Missing() const override {
    if (!QFileInfo("/usr/bin/kwin_wayland").isExecutable())
      return "/usr/bin/kwin_wayland";
    if (QString(KWIN_KEYS).isEmpty())
      return "plasma-wayland-protocols and wayland-scanner, to type keys, at build time";
    return {};
  }

  QString Start() override {
    QDir(Session.Path({})).mkdir("kwin");
    const QString binary = Session.Path("kwin/kwin_wayland");
    if (!QFile::copy("/usr/bin/kwin_wayland", binary))
      return "no copy of /usr/bin/kwin_wayland";
    QFile::setPermissions(binary, QFile::ExeOwner | QFile::ReadOwner);
    QProcessEnvironment environment = ClientEnvironment();
    environment.insert("KWIN_WAYLAND_NO_PERMISSION_CHECKS", "1");
    return Launch(binary,
                  {"--virtual", "--socket", DisplayName, "--width", "1280", "--height", "1024"},
                  environment);
  }

  bool Type(const QStringList &chords) override {
    QStringList arguments;
    for (const QString &chord : chords) {
      QStringList codes;
      for (quint32 code : Codes(chord))
        codes << QString::number(code);
      arguments << codes.join('+');
    }
    QProcess keys;
    keys.setProcessEnvironment(ClientEnvironment());
    keys.start(KWIN_KEYS, arguments);
    return keys.waitForFinished(10000) && keys.exitCode() == 0;
  }

  // Runs a KWin script once; what it prints, each line starting with the
  // mark, comes back.
  QStringList Script(const QString &code) {
    static int count = 0;
    const QString name = QString("zandoril%1").arg(++count);
    const QString mark = name + ": ";
    QFile file(Session.Path(name + ".js"));
    if (!file.open(QIODevice::WriteOnly))
      return {};
    file.write(QString("function say(text) { print('%1' + text); }\n").arg(mark).toUtf8() +
               code.toUtf8());
    file.close();
    QDBusConnection bus = QDBusConnection::connectToBus(
        ClientEnvironment().value("DBUS_SESSION_BUS_ADDRESS"), "kwin" + name);
    auto scripting = [&](const QString &method, const QVariantList &arguments) {
      QDBusMessage message = QDBusMessage::createMethodCall("org.kde.KWin", "/Scripting",
                                                            "org.kde.kwin.Scripting", method);
      message.setArguments(arguments);
      bus.call(message);
    };
    scripting("loadScript", {file.fileName(), name});
    scripting("start", {});
    QStringList said;
    Eventually([&] {
      Output += QString::fromLocal8Bit(Process.readAll());
      said.clear();
      for (const QString &line : Output.split('\n'))
        if (line.contains(mark))
          said << line.mid(line.indexOf(mark) + mark.size());
      return !said.isEmpty();
    });
    scripting("unloadScript", {name});
    QDBusConnection::disconnectFromBus(bus.name());
    return said;
  }

private:
  QString Output;
};

struct Desktop {
  const char *Name;
  std::function<std::unique_ptr<Compositor>()> Make;
  // What Qt draws around the window where the compositor draws nothing:
  // Qt 6.4's own title bar, 30 pixels, and a 3-pixel border.
  QMargins QtFrame;
};

const Desktop Desktops[] = {
    {"Mutter", [] { return std::make_unique<Mutter>(); }, {3, 30, 3, 3}},
    {"KWin", [] { return std::make_unique<KWin>(); }, {}},
};

void PrintTo(const Desktop &d, std::ostream *os) {
  *os << d.Name;
}

// A dialog and the keys that open it, from the window that has the keyboard
// once the one before has opened: the owner is the window of the last step.
struct Way {
  QStringList Keys;
  const char *Opens;
};

struct WaylandDialog {
  const char *Name;
  std::vector<Way> Steps;
};

void PrintTo(const WaylandDialog &d, std::ostream *os) {
  *os << d.Name;
}

// The end-of-game window is left to the X11 tests: winning takes a player
// who sees the playfield.
const WaylandDialog WaylandDialogs[] = {
    {"About", {{{"alt+h", "a"}, "About Zadnoril..."}}},
    {"HowToPlay", {{{"F1"}, "How to play Zandoril"}}},
    {"BestScores", {{{"alt+f", "s"}, "Best Scores"}}},
    {"ChangeColours", {{{"alt+o", "Down", "Return"}, "Change colours"}}},
    {"ColourPicker",
     {{{"alt+o", "Down", "Return"}, "Change colours"}, {{"space"}, "Select Color"}}},
};

template <class Parameter>
class OnEachCompositor : public ::testing::Test, public testing::WithParamInterface<Parameter> {
protected:
  void SetUp() override {
    Server = Of(this->GetParam()).Make();
    if (const QString missing = Server->Missing(); !missing.isEmpty())
      GTEST_SKIP() << missing.toStdString() << " is not installed";
    const QString failed = Server->Start();
    ASSERT_TRUE(failed.isEmpty()) << Of(this->GetParam()).Name
                                  << " did not start: " << failed.toStdString();
    QProcessEnvironment environment = Server->ClientEnvironment();
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.insert("WAYLAND_DEBUG", "1");
    Game.emplace(environment);
    ASSERT_TRUE(Game->Started());
    ASSERT_TRUE(Eventually([this] { return Read().Shows(MainTitle); }))
        << "the main window never appeared";
    // mutter gives the keyboard to a new window only at the first key.
    ASSERT_TRUE(Eventually([this] {
      if (Read().Focused() == MainTitle)
        return true;
      Server->Type({"shift"});
      return false;
    })) << "the main window never had the keyboard";
  }

  void TearDown() override {
    Game.reset();
    Server.reset();
  }

  const WaylandLog &Read() {
    Log.Feed((*Game)->readAllStandardError());
    return Log;
  }

  // How many pictures the window sends in a second.
  int PicturesASecond(const QString &title) {
    const int before = Read().Commits(title);
    QTest::qWait(1000);
    return Read().Commits(title) - before;
  }

  static const Desktop &Of(const Desktop &d) { return d; }
  static const Desktop &Of(const std::tuple<Desktop, WaylandDialog> &p) { return std::get<0>(p); }

  DesktopApplication App;
  std::unique_ptr<Compositor> Server;
  std::optional<RealGame> Game;
  WaylandLog Log;
};

using EachCompositor = OnEachCompositor<Desktop>;

TEST_P(EachCompositor, MainWindowMapsAtItsDesignedSizeAndPauseStopsTheMotion) {
  const QSize framed = Designed.grownBy(GetParam().QtFrame);
  QSize size;
  EXPECT_TRUE(Eventually([&] { return (size = Read().Size(MainTitle)) == framed; }))
      << "the main window is " << testing::PrintToString(size);
  EXPECT_GT(PicturesASecond(MainTitle), 10) << "nothing moves before the pause";

  ASSERT_TRUE(Server->Type({"F3"}));
  EXPECT_TRUE(Eventually([&] { return PicturesASecond(MainTitle) == 0; }))
      << "the squares go on moving after Pause";
  EXPECT_EQ(Read().Complaints().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Desktops, EachCompositor, testing::ValuesIn(Desktops), CaseName<Desktop>);

using DesktopDialog = std::tuple<Desktop, WaylandDialog>;
using EachCompositorDialog = OnEachCompositor<DesktopDialog>;

// Each dialog is given to the window it was opened from, and that window has
// the keyboard back when the dialog closes.
TEST_P(EachCompositorDialog, BelongsToTheWindowItWasOpenedFrom) {
  QString owner = MainTitle;
  QString dialog;
  for (const Way &step : std::get<1>(GetParam()).Steps) {
    if (!dialog.isEmpty())
      owner = dialog;
    ASSERT_TRUE(Eventually([&] { return Read().Focused() == owner; }))
        << owner.toStdString() << " never had the keyboard";
    ASSERT_TRUE(Server->Type(step.Keys));
    dialog = step.Opens;
    ASSERT_TRUE(Eventually([&] { return Read().Focused() == dialog; }))
        << dialog.toStdString() << " did not open, the keyboard is with "
        << Read().Focused().toStdString();
  }
  EXPECT_EQ(Read().ParentOf(dialog), owner);

  ASSERT_TRUE(Server->Type({"Escape"}));
  EXPECT_TRUE(Eventually([&] { return !Read().Shows(dialog) && Read().Focused() == owner; }))
      << "after " << dialog.toStdString() << " closed the keyboard is with "
      << Read().Focused().toStdString();
  EXPECT_EQ(Read().Complaints().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Desktops, EachCompositorDialog,
                         testing::Combine(testing::ValuesIn(Desktops),
                                          testing::ValuesIn(WaylandDialogs)),
                         CaseName<DesktopDialog>);

// KWin on Wayland minimises a dialog alone when asked and tells the client
// nothing. Activating the blocked main window, as a player clicking it does,
// brings the dialog back in front, active.
class KWinWayland : public OnEachCompositor<Desktop> {
protected:
  KWin &Compositor() { return static_cast<KWin &>(*Server); }
};

TEST_P(KWinWayland, ActivatingTheMainWindowBringsAMinimisedDialogBack) {
  ASSERT_TRUE(Server->Type({"alt+h", "a"}));
  ASSERT_TRUE(Eventually([&] { return Read().Focused() == "About Zadnoril..."; }));
  const QString about = "workspace.clientList().filter(c => c.caption == 'About Zadnoril...')";
  EXPECT_EQ(Compositor().Script(about + ".forEach(c => { c.minimized = true; say(c.minimized); })"),
            QStringList("true"));

  Compositor().Script("workspace.clientList().filter(c => c.caption == 'Shoot the squares!')"
                      ".forEach(c => { workspace.activeClient = c; say('activated'); })");
  QStringList state;
  EXPECT_TRUE(Eventually([&] {
    state = Compositor().Script(about + ".forEach(c => say(c.minimized + ' ' + c.active))");
    return state == QStringList("false true");
  })) << "About minimised, active: "
      << state.join(", ").toStdString();
  EXPECT_EQ(Read().Complaints().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Desktops, KWinWayland, testing::Values(Desktops[1]), CaseName<Desktop>);

} // namespace
