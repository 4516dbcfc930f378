// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TApplication.h"

#include "vcl/TGraphicControl.h"
#include "vcl/TLabel.h"
#include "vcl/TStyle.h"

#include <QAccessible>
#include <QByteArray>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

TApplication *Application = nullptr;

namespace {
// The value after a Qt option, -name or --name, as Qt takes it: the last one.
QByteArray Option(int argc, char **argv, const char *name) {
  QByteArray value;
  for (int i = 1; i + 1 < argc; ++i) {
    const char *option = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
    if (option[0] == '-' && std::strcmp(option + 1, name) == 0)
      value = argv[++i];
  }
  return value;
}

// The display a platform connects to, in the words of a line that says why
// it could not: only to name it; whether it can be had is Qt's to find out.
QString XDisplay(const QByteArray &name) {
  return QString("the X display '%1'").arg(QString::fromLocal8Bit(name));
}

QString WaylandDisplay() {
  if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
    return "the Wayland connection handed down in WAYLAND_SOCKET=" +
           qEnvironmentVariable("WAYLAND_SOCKET");
  const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
  return QString("the Wayland display '%1'").arg(name.isEmpty() ? "wayland-0" : name);
}

void SayNoDisplay(const std::string &program, int fd = STDERR_FILENO) {
  const std::string line = program +
                           ": no display to open the game's windows on: set DISPLAY (X11) or "
                           "WAYLAND_DISPLAY (Wayland), or choose a platform with QT_QPA_PLATFORM\n";
  [[maybe_unused]] const ssize_t written = write(fd, line.data(), line.size());
}

// The platform's start, watched from before the application object is made
// until it has its screen. Standard error points at a file in memory
// meanwhile, so that what Qt says through its message handler and what
// libX11 or libwayland print straight to the descriptor both wait there:
// passed on when the start succeeds, as any Qt program would print them;
// read for the reason when it fails, and dropped for the game's one line.
class StartWatch {
public:
  StartWatch(int argc, char **argv) {
    // Named as the command line's mistakes name it, however it was started.
    Program = "zandoril";
    Platform = Option(argc, argv, "platform");
    if (Platform.isEmpty())
      Platform = qgetenv("QT_QPA_PLATFORM");
    Platform = Platform.split(';').front().split(':').front();
    Display = Option(argc, argv, "display");
    if (Display.isEmpty())
      Display = qgetenv("DISPLAY");
    // Where the address space is limited, that is the likeliest cause of a
    // failure, and is named with it.
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY)
      Limit = std::to_string(space.rlim_cur >> 20) + " MB (ulimit -v)";
    if (!Limit.empty())
      Limited = ", with its address space limited to " + QString::fromStdString(Limit);
    Crashed = Program + ": " +
              Cannot(Attempt(), "Qt crashed while starting" + Limited).toStdString() + '\n';
    Held = memfd_create("zandoril-start", MFD_CLOEXEC);
    Stderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (Held >= 0 && Stderr >= 0)
      dup2(Held, STDERR_FILENO);
    Watched = this;
    Previous = qInstallMessageHandler(Said);
    std::atexit(ExitedWhileStarting);
    struct sigaction crash {};
    crash.sa_handler = CrashedWhileStarting;
    crash.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
      sigaction(Signals[i], &crash, &BeforeCrash[i]);
    Watchdog = std::thread([this] {
      std::unique_lock lock(Lock);
      if (!Over.wait_for(lock, std::chrono::seconds(TApplication::StartPatience),
                         [this] { return Started; }))
        Fail(Cannot(Attempt(),
                    QString("no answer within %1 seconds").arg(TApplication::StartPatience)));
    });
  }

  // Ends the watch on the platform's start. Where it failed, what was held
  // back is dropped for the game's line; where it succeeded, it waits until
  // the forms are built, since Qt has more to say as they are.
  void End(bool succeeded) {
    {
      const std::lock_guard lock(Lock);
      if (Started)
        return;
      Started = true;
      // Under a limit on the address space the font libraries crash where an
      // allocation fails, while the forms are built: watched until they are.
      if (succeeded && !Limit.empty())
        Crashed = Program +
                  ": not enough memory to run the game: its address space is limited to " + Limit +
                  '\n';
      else
        RestoreSignals();
      if (!succeeded)
        Settle(false);
    }
    Over.notify_all();
    Watchdog.join();
  }

  // The start is over: what was held back goes on to standard error where
  // it succeeded, and a crash is the game's own, to be caught with its core.
  void Settle(bool succeeded) {
    RestoreSignals();
    if (Stderr < 0 || std::exchange(Settled, true))
      return;
    if (succeeded)
      Copy(Held, Stderr);
    dup2(Stderr, STDERR_FILENO);
  }
  static void SettleWatched(bool succeeded) {
    if (Watched)
      Watched->Settle(succeeded);
  }

  ~StartWatch() {
    End(false);
    qInstallMessageHandler(Previous);
    Watched = nullptr;
    for (int fd : {Held, Stderr})
      if (fd >= 0)
        close(fd);
  }

  StartWatch(const StartWatch &) = delete;
  StartWatch &operator=(const StartWatch &) = delete;

  const std::string &Name() const { return Program; }

private:
  // Qt's messages: during the start they wait with the rest, and a fatal
  // one ends the program with the game's line. After it they go to the
  // handler that was there before, where a fatal one is a fault of the game
  // to be caught with its core; but a display that goes away ends the game
  // with its line at any time.
  static void Said(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    StartWatch *watch = Watched;
    std::unique_lock lock(watch->Lock);
    if (type == QtFatalMsg && !watch->Started)
      watch->Fail(watch->Reason(watch->Read() + message.toStdString()));
    if (message.startsWith("The X11 connection broke")) {
      watch->Say("lost " + XDisplay(watch->Display) + ": its X server has gone");
      // Qt would end the program next, and libX11 add its own lines as it does.
      _exit(1);
    }
    if (!watch->Started) {
      const std::string line = qFormatLogMessage(type, context, message).toStdString() + '\n';
      [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
      return;
    }
    lock.unlock();
    watch->Previous(type, context, message);
  }

  // What was tried, for a start that says nothing before it gives up.
  QString Attempt() const {
    const bool wayland = Platform.startsWith("wayland") ||
                         (Platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland");
    if (wayland)
      return WaylandDisplay();
    if (Platform.isEmpty() || Platform == "xcb")
      return XDisplay(Display);
    return QString("the platform '%1'").arg(QString::fromLocal8Bit(Platform));
  }

  // Why the platform could not start, from what Qt and the libraries said.
  QString Reason(const std::string &text) const {
    const QString said = QString::fromLocal8Bit(text);
    static const QRegularExpression unknown(
        R"re(Could not find the Qt platform plugin "([^"]*)")re");
    static const QRegularExpression x11("could not connect to display ([^\n]*)");
    const QRegularExpressionMatch platform = unknown.match(said);
    const QRegularExpressionMatch display = x11.match(said);
    if (display.hasMatch()) {
      const QString name = display.captured(1);
      if (name.isEmpty())
        return {};
      const QString tried = XDisplay(name.toLocal8Bit());
      if (said.contains("Authorization required") || said.contains("MAGIC-COOKIE"))
        return Cannot(tried, "authorisation refused");
      if (said.contains("Maximum number of clients"))
        return Cannot(tried, "the X server takes no more clients");
      return Cannot(tried, "no X server answers there");
    }
    if (said.contains("Failed to create wl_display"))
      return Cannot(WaylandDisplay(), qEnvironmentVariableIsSet("WAYLAND_SOCKET")
                                          ? "it is not an open connection"
                                          : "no Wayland compositor answers there");
    if (platform.hasMatch())
      return QString("cannot open the game's windows: unknown platform '%1'")
          .arg(platform.captured(1));
    if (said.contains("Could not find DRM device"))
      return Cannot(Attempt(), "no graphics device (DRM) to draw on");
    if (said.contains("Could not initialize egl display"))
      return Cannot(Attempt(), "no EGL display to draw on");
    // Else Qt's first complaint, in its own words.
    return Cannot(Attempt(), "Qt says \"" + said.trimmed().section('\n', 0, 0) + '"');
  }

  // What was held back while the platform started.
  std::string Read() const {
    std::string text;
    char buffer[4096];
    off_t at = 0;
    for (ssize_t n; Held >= 0 && (n = pread(Held, buffer, sizeof buffer, at)) > 0; at += n)
      text.append(buffer, std::size_t(n));
    return text;
  }

  static void Copy(int from, int to) {
    char buffer[4096];
    off_t at = 0;
    for (ssize_t n; (n = pread(from, buffer, sizeof buffer, at)) > 0; at += n)
      if (write(to, buffer, std::size_t(n)) != n)
        return;
  }

  static QString Cannot(const QString &on, const QString &why) {
    return "cannot open the game's windows on " + on + ": " + why;
  }

  void Say(const QString &line) const {
    const std::string text = Program + ": " + line.toStdString() + '\n';
    [[maybe_unused]] const ssize_t written =
        write(Stderr >= 0 ? Stderr : STDERR_FILENO, text.data(), text.size());
  }

  // Called with Lock held, so that nothing else writes meanwhile. Who asked
  // Qt for its words, as its own failure message advises, gets them first.
  [[noreturn]] void Fail(const QString &why) const {
    const bool asked = qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS") ||
                       qEnvironmentVariableIsSet("QT_LOGGING_RULES");
    if (asked && Stderr >= 0)
      Copy(Held, Stderr);
    if (why.isEmpty())
      SayNoDisplay(Program, Stderr >= 0 ? Stderr : STDERR_FILENO);
    else
      Say(why + Limited);
    _exit(1);
  }

  void RestoreSignals() {
    if (std::exchange(Restored, true))
      return;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
      sigaction(Signals[i], &BeforeCrash[i], nullptr);
  }

  // A library may end the program itself while the start is not over, as
  // libX11 does when its server goes, and say why only where standard
  // error is held.
  static void ExitedWhileStarting() {
    StartWatch *watch = Watched;
    if (!watch || watch->Settled)
      return;
    const std::lock_guard lock(watch->Lock);
    const std::string said = watch->Read();
    watch->Fail(said.find("XIO:") != std::string::npos
                    ? "lost " + XDisplay(watch->Display) + ": its X server has gone"
                    : watch->Reason(said));
  }

  // A display that goes away in the middle of the start can make Qt crash;
  // the start is Qt's, so the game says so as for any other failure of it.
  static void CrashedWhileStarting(int) {
    const std::string &line = Watched->Crashed;
    [[maybe_unused]] const ssize_t written =
        write(Watched->Stderr >= 0 ? Watched->Stderr : STDERR_FILENO, line.data(), line.size());
    _exit(1);
  }

  static constexpr int Signals[] = {SIGSEGV, SIGBUS};
  static inline StartWatch *Watched = nullptr;
  std::string Crashed;
  std::string Limit; // of the address space, where one is set
  QString Limited;   // the same, as said after a failure
  struct sigaction BeforeCrash[std::size(Signals)]{};
  std::string Program;
  QByteArray Platform;
  QByteArray Display;
  int Held = -1;
  int Stderr = -1;
  QtMessageHandler Previous = nullptr;
  std::mutex Lock;
  std::condition_variable Over;
  bool Started = false;
  bool Settled = false;
  bool Restored = false;
  std::thread Watchdog;
};
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
  Application = this;
  AppTitle = applicationName();
}

std::unique_ptr<TApplication> TApplication::Open(int &argc, char **argv) {
  // The watch outlives the start: Qt may still end the program later.
  static std::unique_ptr<StartWatch> watch;
  watch = std::make_unique<StartWatch>(argc, argv);
  std::unique_ptr<TApplication> application;
  try {
    application = std::make_unique<TApplication>(argc, argv);
  } catch (...) {
    watch->End(false);
    throw;
  }
  const bool screened = application->HasScreen();
  watch->End(screened);
  if (screened)
    return application;
  SayNoDisplay(watch->Name());
  return nullptr;
}

// A framebuffer platform without its device gives no screen at all, and a
// compositor without an output gives Qt's stand-in, which has no area.
bool TApplication::HasScreen() const {
  const QList<QScreen *> all = screens();
  return std::any_of(all.begin(), all.end(), [](QScreen *s) { return !s->geometry().isEmpty(); });
}

// On X11 Qt sends each frame through MIT-SHM and, before painting over it,
// waits for the X server's answer to a sync: a round trip and a hand-over
// between Qt's threads at every tick. The game's frames are a few small
// rectangles, as cheap to send through the socket. Qt takes any value of
// the switch, even 0, as no shared memory.
void TApplication::SendFramesThroughSocket() {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
    qputenv("QT_XCB_NO_MITSHM", "1");
}

// The forms go in the reverse order of their creation, and no reference to
// one is left pointing at it once it is gone: the tests run one application
// after another in a process.
TApplication::~TApplication() {
  while (!Forms.empty()) {
    Forms.back().ForgetReference();
    Forms.pop_back();
  }
  Application = nullptr;
}

void TApplication::Initialize() {
  LoadQtTranslations();
  // The forms were drawn with MS Sans Serif; Liberation Sans, which the
  // package depends on, has the closest metrics among free fonts.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  setStyle(new TStyle);
  setQuitOnLastWindowClosed(false);
  TLabel::Describe();
  QAccessible::installFactory(GraphicControlAccessibility);
}

void TApplication::setIcon(const QString &pngFile) {
  setWindowIcon(ReadPng(pngFile));
}

// Qt's own windows and buttons, the colour picker and a message box's OK,
// speak the desktop's language. The forms' texts are the game's own and
// have no translation, so they stay as designed.
void TApplication::LoadQtTranslations() {
  if (QtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&QtTexts);
}

void TApplication::Started(bool succeeded) {
  StartWatch::SettleWatched(succeeded);
}

int TApplication::Run() {
  if (TForm *form = MainForm())
    form->show();
  QTimer::singleShot(0, this, [] { Started(true); });
  return exec();
}

void TApplication::ShowException(const Exception &e) {
  QMessageBox::critical(activeWindow(), AppTitle, QString::fromLocal8Bit(e.what()));
}

// Qt cannot carry an exception through its event loop, so one that escapes a
// handler is shown here and the program goes on.
bool TApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const Exception &e) {
    ShowException(e);
    return false;
  }
}
