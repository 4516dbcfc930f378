#include "vcl/TApplication.h"

#include <QFont>
#include <QMessageBox>
#include <QWindow>

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
  Application = this;
  AppTitle = applicationName();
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
  // The forms were drawn with MS Sans Serif; Liberation Sans has the
  // closest metrics among free fonts.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo"});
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
