#include "vcl/TApplication.h"

#include <QFont>
#include <QMessageBox>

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
