// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// From the first instruction of the process to the first frame on screen.
#include "bench/Floor.h"
#include "bench/Measures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <utility>

namespace bench {
namespace {

// Ends the run once the watched window has painted its first frame: the
// queued call runs after that whole frame is drawn and flushed. Report gets
// the peak resident memory in kB.
class FirstPaint : public QObject {
public:
  FirstPaint(QWidget *window, std::function<void(long)> report) : Report(std::move(report)) {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && !Seen) {
      Seen = true;
      QMetaObject::invokeMethod(
          qApp,
          [this] {
            CALLGRIND_STOP_INSTRUMENTATION;
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            Report(usage.ru_maxrss);
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

private:
  std::function<void(long)> Report;
  bool Seen = false;
};

} // namespace

// The floor's figure comes from a run of floor-startup before.
int Startup(const Options &options) {
  auto app = MakeGame();
  const double floorMb = static_cast<double>(options["--floor-rss-kb"]) / 1024;
  FirstPaint watch(ConfuseForm, [floorMb](long kb) {
    const double mb = static_cast<double>(kb) / 1024;
    Row("start-up: peak resident memory (MB)", Text("%.1f", mb), Text("%.1f", floorMb),
        Text("%+.1f MB", mb - floorMb), "<= floor + 6 MB", Met(mb - floorMb <= 6));
  });
  Application->Run();
  return 1;
}

int FloorStartup(const Options &options) {
  QApplication app(QtArgc, QtArgv);
  FloorField field(options["--sprites"] ? FloorField::Sprites : FloorField::Drawn,
                   options["--text"] != 0);
  FirstPaint watch(&field, [](long kb) {
    std::printf("%ld\n", kb);
    std::fflush(stdout);
  });
  field.show();
  app.exec();
  return 1;
}

} // namespace bench
