// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TApplication.h"

#include "vcl/TGraphicControl.h"

#include <QAccessible>
#include <QByteArray>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

TApplication *Application = nullptr;

namespace {
// Whether something accepts a connection on the local socket, an abstract
// one when the path starts with a zero byte.
bool Listening(const QByteArray &path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || std::size_t(path.size()) > sizeof address.sun_path)
    return false;
  std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  const bool accepted =
      ::connect(fd, reinterpret_cast<const sockaddr *>(&address),
                socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()))) == 0;
  close(fd);
  return accepted;
}

// Whether the host accepts a TCP connection on the port within the time, at
// any of the addresses, IPv4 or IPv6, that its name has.
bool Accepting(const QByteArray &host, int port, int milliseconds) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo *found = nullptr;
  if (getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
    return false;
  bool accepted = false;
  for (const addrinfo *a = found; a && !accepted; a = a->ai_next) {
    const int fd =
        socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0)
      continue;
    if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
      accepted = true;
    } else if (errno == EINPROGRESS) {
      pollfd connecting{fd, POLLOUT, 0};
      int error = 0;
      socklen_t size = sizeof error;
      accepted = poll(&connecting, 1, milliseconds) == 1 &&
                 getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    close(fd);
  }
  freeaddrinfo(found);
  return accepted;
}

// A display, from DISPLAY or -display, left behind by a server that has
// gone would make Qt abort. A local display, ":0" or "unix:0.1", is looked
// for on the two sockets the X library tries for it; one on a host,
// "host:10.0", "tcp/[::1]:0", on its TCP port, as after an ssh session has
// ended and taken its forwarding along.
bool XServerAnswers(const QByteArray &name) {
  const QString display = QString::fromLocal8Bit(name);
  static const QRegularExpression form("^(?:tcp/)?(.*):(\\d+)(?:\\.\\d+)?$");
  const QRegularExpressionMatch match = form.match(display);
  if (!match.hasMatch())
    return !display.isEmpty();
  const QString host = match.captured(1);
  const int number = match.captured(2).toInt();
  if (host.isEmpty() || host == "unix") {
    const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
    return Listening('\0' + socket) || Listening(socket);
  }
  // A server that drops the connection without a word takes no longer than this.
  constexpr int Patience = 3000;
  const bool bracketed = host.startsWith('[') && host.endsWith(']');
  return Accepting((bracketed ? host.mid(1, host.size() - 2) : host).toLocal8Bit(), 6000 + number,
                   Patience);
}

// The compositor's socket is WAYLAND_DISPLAY, by default wayland-0, in the
// runtime directory unless it is a path of its own. WAYLAND_SOCKET hands
// down a connection already made.
bool CompositorAnswers() {
  if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
    return true;
  QByteArray name = qgetenv("WAYLAND_DISPLAY");
  if (name.isEmpty())
    name = "wayland-0";
  if (name.startsWith('/'))
    return Listening(name);
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && Listening(runtime + "/" + name);
}

void SayNoDisplay(const char *program) {
  std::fprintf(stderr,
               "%s: no display to open the game's windows on: set DISPLAY (X11) or "
               "WAYLAND_DISPLAY (Wayland), or choose a platform with QT_QPA_PLATFORM\n",
               program);
}
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
  Application = this;
  AppTitle = applicationName();
}

// Only the two desktop platforms need a display server; the others are
// left to Qt. A platform may be a list to try in turn, each name perhaps
// followed by options after a colon.
bool TApplication::CanOpenWindows(int argc, char **argv) {
  QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
  QByteArray display = qgetenv("DISPLAY");
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      platforms = argv[i + 1];
    if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
      display = argv[i + 1];
  }
  // Left to itself Qt picks X11 or Wayland by the session: either will do.
  if (platforms.isEmpty())
    platforms = "xcb;wayland";
  for (const QByteArray &choice : platforms.split(';')) {
    const QByteArray name = choice.split(':').front();
    if (name == "xcb" ? XServerAnswers(display)
                      : !name.startsWith("wayland") || CompositorAnswers())
      return true;
  }
  SayNoDisplay(argc > 0 ? argv[0] : "zandoril");
  return false;
}

// A framebuffer platform without its device gives no screen at all, and a
// compositor without an output gives Qt's stand-in, which has no area.
bool TApplication::HasScreen() const {
  const QList<QScreen *> all = screens();
  if (std::any_of(all.begin(), all.end(), [](QScreen *s) { return !s->geometry().isEmpty(); }))
    return true;
  SayNoDisplay(arguments().value(0, "zandoril").toLocal8Bit().constData());
  return false;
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
  setStyle("Fusion");
  setQuitOnLastWindowClosed(false);
  QAccessible::installFactory(GraphicControlAccessibility);
}

// Qt's own windows and buttons, the colour picker and a message box's OK,
// speak the desktop's language. The forms' texts are the game's own and
// have no translation, so they stay as designed.
void TApplication::LoadQtTranslations() {
  if (QtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&QtTexts);
}

void TApplication::Run() {
  if (TForm *form = MainForm())
    form->show();
  exec();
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
