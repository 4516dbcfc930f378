// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// From the first instruction of the process to the first frame on screen.
#include "bench/Floor.h"
#include "bench/Measures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace bench {
namespace {

// Ends the run once the watched window has painted its first frame: the
// queued call runs after that whole frame is drawn and flushed.
class FirstPaint : public QObject {
public:
  explicit FirstPaint(QWidget *window) { window->installEventFilter(this); }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && !Seen) {
      Seen = true;
      QMetaObject::invokeMethod(
          qApp,
          [] {
            CALLGRIND_STOP_INSTRUMENTATION;
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("startup.maxrss_kb %ld\n", usage.ru_maxrss);
            std::printf("startup.vmhwm_kb %ld\n", StatusKb("VmHWM"));
            std::fflush(stdout);
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

private:
  bool Seen = false;
};

} // namespace

int Startup(const Options &) {
  auto app = MakeGame();
  FirstPaint watch(ConfuseForm);
  Application->Run();
  return 1;
}

int FloorStartup(const Options &options) {
  QApplication app(QtArgc, QtArgv);
  FloorField field(options["--sprites"] ? FloorField::Sprites : FloorField::Drawn,
                   options["--text"] != 0);
  FirstPaint watch(&field);
  field.show();
  app.exec();
  return 1;
}

} // namespace bench
