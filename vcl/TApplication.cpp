// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TApplication.h"

#include <QByteArray>
#include <QFont>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWindow>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

TApplication *Application = nullptr;

namespace {
// On X11 Qt sends each frame through MIT-SHM and, before painting over it,
// waits for the X server's answer to a sync: a round trip and a hand-over
// between Qt's threads at every tick. The game's frames are a few small
// rectangles, as cheap to send through the socket. Qt reads the switch as
// it connects, so it is set before.
int &WithoutSharedMemory(int &argc) {
  qputenv("QT_XCB_NO_MITSHM", "1");
  return argc;
}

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

// A DISPLAY left behind by a server that has gone would make Qt abort. Only
// a local display, ":0" or "unix:0.1", is looked at, on the two sockets the
// X library tries for it; any other kind is left to Qt.
bool XServerAnswers() {
  const QByteArray display = qgetenv("DISPLAY");
  static const QRegularExpression local("^(?:unix)?:(\\d+)(?:\\.\\d+)?$");
  const QRegularExpressionMatch match = local.match(QString::fromLocal8Bit(display));
  if (!match.hasMatch())
    return !display.isEmpty();
  const QByteArray socket = "/tmp/.X11-unix/X" + match.captured(1).toLatin1();
  return Listening('\0' + socket) || Listening(socket);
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
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(WithoutSharedMemory(argc), argv) {
  Application = this;
  AppTitle = applicationName();
}

// Only the two desktop platforms need a display server; the others are
// left to Qt. A platform may be a list to try in turn, each name perhaps
// followed by options after a colon.
bool TApplication::CanOpenWindows(int argc, char **argv) {
  QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      platforms = argv[i + 1];
  // Left to itself Qt picks X11 or Wayland by the session: either will do.
  if (platforms.isEmpty())
    platforms = "xcb;wayland";
  for (const QByteArray &choice : platforms.split(';')) {
    const QByteArray name = choice.split(':').front();
    if (name == "xcb" ? XServerAnswers() : !name.startsWith("wayland") || CompositorAnswers())
      return true;
  }
  std::fprintf(stderr,
               "%s: no display to open the game's windows on: set DISPLAY (X11) or "
               "WAYLAND_DISPLAY (Wayland), or choose a platform with QT_QPA_PLATFORM\n",
               argc > 0 ? argv[0] : "zandoril");
  return false;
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
  // The forms were drawn with MS Sans Serif; Liberation Sans, which the
  // package depends on, has the closest metrics among free fonts.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  setStyle("Fusion");
  setQuitOnLastWindowClosed(false);
}

void TApplication::Run() {
  if (TForm *form = MainForm())
    form->show();
  exec();
}

void TApplication::OwnModal(QWidget *window) {
  if (window == MainForm())
    return;
  if (window->windowType() != Qt::Dialog)
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  window->installEventFilter(this);
}

// The platform reads the owner when it maps the window, after the show event;
// setting it any earlier, a change of window flags would undo it. Hidden, the
// window lets go: Qt counts an owner as active while the focus sits on a
// window it owns, even a hidden one, and would then refuse to activate it.
bool TApplication::eventFilter(QObject *watched, QEvent *event) {
  auto *window = static_cast<QWidget *>(watched);
  TForm *main = MainForm();
  if (!event->spontaneous() && window->windowHandle() && main && main->windowHandle()) {
    if (event->type() == QEvent::Show)
      window->windowHandle()->setTransientParent(main->windowHandle());
    else if (event->type() == QEvent::Hide)
      window->windowHandle()->setTransientParent(nullptr);
  }
  return QApplication::eventFilter(watched, event);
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
