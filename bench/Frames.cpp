// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The cost of one frame: a tick and the painting of what changed.
#include "bench/Floor.h"
#include "bench/Measures.h"

#include <QCoreApplication>
#include <QPaintEvent>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace bench {
namespace {

// Paint events and painted pixels of every widget of the main window, by
// name, so that what repaints without need shows.
class PaintLedger : public QObject {
public:
  void Listen(bool on) {
    if (on)
      qApp->installEventFilter(this);
    else
      qApp->removeEventFilter(this);
  }
  std::map<std::string, std::pair<long, long>> ByWidget; // paints, pixels by Class.Name

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint) {
      auto &[paints, pixels] = ByWidget[std::string(watched->metaObject()->className()) + "." +
                                        watched->objectName().toStdString()];
      ++paints;
      for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
        pixels += static_cast<long>(r.width()) * r.height();
    }
    return false;
  }
};

// One side of the frame benchmark: a tick, then Qt paints what is left.
struct FrameSide {
  std::string Name;
  std::function<void()> Tick;
  std::unique_ptr<PaintCounter> Counter;
  std::vector<double> BatchUs;
  long Ticks = 0;
  long PaintedTicks = 0;

  // The ticks that painted.
  long Run(long ticks) {
    long painted = 0;
    for (long i = 0; i < ticks; ++i) {
      const long before = Counter->Paints;
      Tick();
      QCoreApplication::processEvents();
      painted += Counter->Paints != before;
    }
    return painted;
  }

  void Count(long ticks) {
    PaintedTicks += Run(ticks);
    Ticks += ticks;
  }

  void Batch(long ticks) {
    const auto start = Clock::now();
    Count(ticks);
    BatchUs.push_back(Seconds(Clock::now() - start) * 1e6 / static_cast<double>(ticks));
  }

  double MedianUs() const { return Median(BatchUs); }
};

// Under callgrind: one counted run of the first side after a warm-up.
// Otherwise batches, taking turns so that every side meets the same noise.
void RunFrames(std::vector<FrameSide> &sides, long ticks, long batches) {
  for (FrameSide &side : sides)
    side.Run(ticks);
  if (RUNNING_ON_VALGRIND) {
    CALLGRIND_START_INSTRUMENTATION;
    sides.front().Count(ticks);
    CALLGRIND_STOP_INSTRUMENTATION;
    return;
  }
  for (long b = 0; b < batches; ++b)
    for (FrameSide &side : sides)
      side.Batch(ticks);
}

} // namespace

int Frames(const Options &options, Sides which) {
  const long ticks = options["--ticks"];
  const long batches = options["--batches"];
  const bool game = which == Sides::Game || which == Sides::All;
  std::unique_ptr<QApplication> app;
  if (game) {
    app = MakeGame();
    StopGameTimers();
  } else {
    app = std::make_unique<QApplication>(QtArgc, QtArgv);
  }

  std::vector<FrameSide> sides;
  Player player;
  if (game) {
    sides.push_back({"game",
                     [&player] { player.Tick(); },
                     std::make_unique<PaintCounter>(ConfuseForm->centralWidget()),
                     {}});
    ShowAndPaint(ConfuseForm, *sides.back().Counter);
  }
  std::vector<std::unique_ptr<FloorField>> floors;
  auto addFloor = [&](const char *name, FloorField::Drawing drawing) {
    FloorField *field = floors.emplace_back(std::make_unique<FloorField>(drawing)).get();
    sides.push_back({name, [field] { field->Tick(); }, std::make_unique<PaintCounter>(field), {}});
    ShowAndPaint(field, *sides.back().Counter);
  };
  if (which == Sides::Floor || which == Sides::All)
    addFloor("floor", FloorField::Drawn);
  if (which == Sides::SpriteFloor || which == Sides::All)
    addFloor("sprite_floor", FloorField::Sprites);

  RunFrames(sides, ticks, batches);
  // Under callgrind only the instruction count matters, which callgrind
  // writes itself; alone, a side has nothing to compare with.
  if (which == Sides::All && !RUNNING_ON_VALGRIND) {
    const FrameSide &g = sides[0], &f = sides[1], &s = sides[2];
    Row("frame: ticks painted (floor, sprite floor)", Text("%ld / %ld", g.PaintedTicks, g.Ticks),
        Text("%ld / %ld, %ld / %ld", f.PaintedTicks, f.Ticks, s.PaintedTicks, s.Ticks), "-",
        "every tick",
        Met(g.Ticks > 0 && g.PaintedTicks == g.Ticks && f.PaintedTicks == f.Ticks &&
            s.PaintedTicks == s.Ticks));
    Row(Text("frame: median us/tick against the sprite floor (%ld batches of %ld, taking turns)",
             batches, ticks),
        Text("%.1f", g.MedianUs()), Text("%.1f", s.MedianUs()), Times(g.MedianUs(), s.MedianUs()),
        "<= 1.5 x", Met(g.MedianUs() <= 1.5 * s.MedianUs()));
    Row("frame: median us/tick against the drawn floor (same batches)", Text("%.1f", g.MedianUs()),
        Text("%.1f", f.MedianUs()), Times(g.MedianUs(), f.MedianUs()), "<= 1.0 x",
        Met(g.MedianUs() <= f.MedianUs()));

    // The ledger watches every event, so it has a run of the game's own, as
    // long as its batches, where it weighs on no time.
    PaintLedger ledger;
    const long ledgerTicks = ticks * batches;
    ledger.Listen(true);
    sides.front().Run(ledgerTicks);
    ledger.Listen(false);
    // The main window's named widgets, by class.
    std::map<std::string, std::pair<long, long>> byClass;
    for (const auto &[name, counts] : ledger.ByWidget) {
      const std::size_t dot = name.find('.');
      const QString widget = QString::fromStdString(name.substr(dot + 1));
      if (widget.isEmpty() || !ConfuseForm->findChild<QWidget *>(widget))
        continue;
      byClass[name.substr(0, dot)].first += counts.first;
      byClass[name.substr(0, dot)].second += counts.second;
    }
    const double n = static_cast<double>(ledgerTicks);
    for (const auto &[cls, what] : {std::pair{"TPanel", "panels"},
                                    {"TButton", "buttons"},
                                    {"TLabel", "labels"},
                                    {"TEdit", "text boxes"}}) {
      const auto [paints, pixels] = byClass[cls];
      Row(Text("frame: repaints of %s per tick (pixels per tick)", what),
          Text("%.3f (%.0f px)", static_cast<double>(paints) / n, static_cast<double>(pixels) / n),
          "-", "-", "reported");
    }
  }
  std::fflush(stdout);
  sides.clear();
  floors.clear();
  return 0;
}

} // namespace bench
