// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The real game under a window manager on a virtual X screen, as on a
// desktop: openbox, and the ones of KDE Plasma and Xfce. Its dialogs belong
// to the window they were opened from, and its windows are placed by their
// whole frames, on the screen and within reach.
#include "DesktopApplication.h"
#include "RealGame.h"
#include "RealWindow.h"
#include "XDesktop.h"
#include "tests/support/CaseName.h"
#include "tests/support/QtPrinting.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr const char *MainTitle = "Shoot the squares!";

// How far a frame's middle lies right of and below the middle of the area.
QPoint OffCentre(const QRect &frame, const QRect &area) {
  return {((frame.left() - area.left()) - (area.right() - frame.right())) / 2,
          ((frame.top() - area.top()) - (area.bottom() - frame.bottom())) / 2};
}

bool Near(QPoint a, QPoint b) {
  return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2;
}

// One side of the playfield as a player aims at it: where its square runs,
// the button that fires at it, and the ticks after the shot at which the
// ball can meet it before it vanishes.
struct Side {
  int Columns[3];
  QPoint Button;
  int FirstTick, LastTick;
  // The square's last leg: where and when it started, and the latest sight.
  qint64 LegTime = -1;
  int LegTop = 0;
  qint64 SeenTime = -1;
  int SeenTop = 0;
  qint64 BusyUntil = 0;
};

constexpr int ClientHeight = 574;

// The square's top after some motion ticks, bouncing as the rules do.
int TopAfter(int top, int speed, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    if (top <= 0 || top + 60 >= ClientHeight - 1)
      speed = top <= 0 ? std::abs(speed) : -std::abs(speed);
    top += speed;
  }
  return top;
}

bool White(QRgb c) {
  return qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) > 220;
}

// The first row where a square spans the three columns: a ball, 30 pixels
// across, never does.
std::optional<int> SquareTop(const QImage &image, int menu, const int (&columns)[3]) {
  for (int y = menu; y < image.height(); ++y) {
    bool spanned = true;
    for (int x : columns)
      spanned = spanned && !White(image.pixel(x, y));
    if (spanned)
      return y - menu;
  }
  return std::nullopt;
}

// One step on the way to a window: keys typed into the window of the first
// title, after which the window of the second is open. Winning the game and
// clicking THE END opens the end-of-game window.
struct Step {
  const char *Into;
  QStringList Keys;
  const char *Opens;
  bool Win = false;
};

enum class Placement { Centred, Designed, Qt };

struct Dialog {
  const char *Name;
  std::vector<Step> Way;
  Placement Placed;
  // Where the frame's top-left goes in the work area, when designed.
  QPoint At = {};
};

const Dialog Dialogs[] = {
    {"About", {{MainTitle, {"alt+h", "a"}, "About Zadnoril..."}}, Placement::Centred},
    {"HowToPlay", {{MainTitle, {"F1"}, "How to play Zandoril"}}, Placement::Centred},
    {"BestScores", {{MainTitle, {"alt+f", "s"}, "Best Scores"}}, Placement::Designed, {324, 199}},
    {"ChangeColours",
     {{MainTitle, {"alt+o", "Down", "Return"}, "Change colours"}},
     Placement::Designed,
     {413, 225}},
    // Qt places its picker over the window that opened it.
    {"ColourPicker",
     {{MainTitle, {"alt+o", "Down", "Return"}, "Change colours"},
      {"Change colours", {"space"}, "Select Color"}},
     Placement::Qt},
    {"YouveWon", {{MainTitle, {}, "You've won!", true}}, Placement::Designed, {411, 252}},
};

void PrintTo(const Dialog &d, std::ostream *os) {
  *os << d.Name;
}

class Openbox : public ::testing::Test {
protected:
  explicit Openbox(QSize screen = {1280, 1024}, const WindowManager &manager = OpenboxManager)
      : Desktop(screen, manager) {}

  // Starts the game with these environment settings and waits for its main
  // window.
  void Start(const QStringList &settings = {}) {
    ASSERT_TRUE(Desktop.Ready()) << "Xvfb or the window manager did not start";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (const QString &setting : settings)
      environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    Game.emplace(environment);
    ASSERT_TRUE(Game->Started());
    const auto found = FindWindow(MainTitle);
    ASSERT_TRUE(found) << "the main window never appeared";
    Main = *found;
  }

  // Opens the dialog as a player does, from the main window already started:
  // the dialog, and the window the last step opened it from, which owns it.
  struct Opened {
    WId Window = 0;
    WId From = 0;
  };
  std::optional<Opened> Open(const Dialog &d) {
    Opened opened{Main, Main};
    for (const Step &step : d.Way) {
      opened.From = step.Into == QString(MainTitle) ? Main : opened.Window;
      if (step.Win) {
        if (!Win())
          return std::nullopt;
      } else {
        Type(opened.From, step.Keys);
      }
      const auto window = FindWindow(step.Opens);
      if (!window)
        return std::nullopt;
      opened.Window = *window;
    }
    return opened;
  }

  // Types keys into a window as a player does: it must have the focus first.
  static void Type(WId window, const QStringList &keys) {
    Xdotool({"windowactivate", "--sync", QString::number(window)});
    Xdotool(QStringList{"key", "--delay", "50"} + keys);
  }

  void Click(QPoint client) const {
    const QRect at = Desktop.Client(Main);
    const int menu = at.height() - ClientHeight;
    Xdotool({"mousemove", QString::number(at.x() + client.x()),
             QString::number(at.y() + menu + client.y()), "click", "1"});
  }

  // The frame settles centred in the work area or, given a designed point,
  // with its top-left there.
  void ExpectPlaced(WId window, std::optional<QPoint> designed = std::nullopt) const {
    const QRect area = Desktop.WorkArea();
    QRect frame;
    EXPECT_TRUE(Eventually([&] {
      frame = Desktop.Frame(window);
      return !frame.isEmpty() && (designed ? Near(frame.topLeft(), area.topLeft() + *designed)
                                           : Near(OffCentre(frame, area), {0, 0}));
    })) << "the frame is at "
        << testing::PrintToString(frame) << " in the work area " << testing::PrintToString(area);
  }

  // Plays the game to its end, aiming every shot at where the square will
  // be when the ball arrives: twenty lucky hits would take minutes.
  bool Win() {
    // The right square spans columns 645 to 704, the left one 130 to 189.
    // A ball covers 4 pixels a tick: the right panel's from the left edge
    // meets the right square from tick 154 and vanishes after tick 170, the
    // left panel's from the right edge meets the left one from 159 to 168.
    Side right{{650, 675, 700}, {767, 292}, 154, 170};
    Side left{{135, 160, 185}, {61, 292}, 159, 168};
    // A square touches the ball while its top is 60 pixels above the ball's
    // top at most and 30 below it.
    constexpr int BallTop = (ClientHeight - 1) / 2 - 15;
    QElapsedTimer clock;
    clock.start();
    // A window not yet painted is black too: the end counts only after the
    // field was seen.
    bool played = false;
    while (clock.elapsed() < 150000) {
      // While a manager reparents the window into its frame, the window is
      // briefly unmapped and has no picture.
      const QImage image = Desktop.Picture(Main);
      if (image.isNull()) {
        if ((*Game)->state() == QProcess::NotRunning)
          return false;
        QTest::qWait(5);
        continue;
      }
      const int menu = image.height() - ClientHeight;
      bool ended = true;
      for (const QPoint p : {QPoint(300, 200), QPoint(500, 200), QPoint(300, 500)}) {
        ended = ended && qGray(image.pixel(p.x(), menu + p.y())) < 40;
        played = played || White(image.pixel(p.x(), menu + p.y()));
      }
      if (ended && played) {
        Click({400, 288});
        return true;
      }
      const qint64 now = clock.elapsed();
      for (Side *side : {&right, &left}) {
        const auto top = SquareTop(image, menu, side->Columns);
        if (!top)
          continue;
        // A turn starts a new leg; the speed is measured along one.
        const bool turned = side->SeenTime >= 0 && side->SeenTop != side->LegTop &&
                            (*top - side->SeenTop) * (side->SeenTop - side->LegTop) < 0;
        if (side->LegTime < 0 || turned) {
          side->LegTime = now;
          side->LegTop = *top;
        }
        side->SeenTime = now;
        side->SeenTop = *top;
        if (now < side->BusyUntil || now - side->LegTime < 100 || *top == side->LegTop)
          continue;
        // Pixels per 15 ms tick, whole as the rules move them.
        const double perTick = 15.0 * (*top - side->LegTop) / double(now - side->LegTime);
        const int speed = int(std::lround(perTick));
        if (speed == 0)
          continue;
        // The click lands a few ticks after the picture was taken.
        constexpr int Delay = 3;
        const int margin = 2 * std::abs(speed);
        bool hits = false;
        for (int t = side->FirstTick + 3; t <= side->LastTick - 3 && !hits; ++t) {
          const int at = TopAfter(*top, speed, Delay + t);
          hits = at >= BallTop - 60 + margin && at <= BallTop + 30 - margin;
        }
        if (hits) {
          Click(side->Button);
          side->BusyUntil = now + 15 * (side->LastTick + 10);
        }
      }
      QTest::qWait(5);
    }
    return false;
  }

  DesktopApplication App;
  XDesktop Desktop;
  std::optional<RealGame> Game;
  WId Main = 0;
};

TEST_F(Openbox, MainWindowIsCentredByItsFrameAndOwnedByNobody) {
  Start();
  ExpectPlaced(Main);
  EXPECT_EQ(Desktop.TransientFor(Main), 0u);
  EXPECT_EQ(Desktop.WindowTypes(Main).value(0), "_NET_WM_WINDOW_TYPE_NORMAL");
}

// Minimising the main window takes its dialog along, and bringing it back
// brings both.
TEST_F(Openbox, MinimisingTheMainWindowTakesTheOpenDialogAlong) {
  Start();
  Type(Main, {"alt+f", "s"});
  const auto dialog = FindWindow("Best Scores");
  ASSERT_TRUE(dialog);

  Xdotool({"windowminimize", QString::number(Main)});
  EXPECT_TRUE(Eventually([&] { return Desktop.Iconic(Main) && !Desktop.Viewable(*dialog); }))
      << "main window minimised: " << Desktop.Iconic(Main)
      << ", dialog on the screen: " << Desktop.Viewable(*dialog);

  Xdotool({"windowactivate", QString::number(Main)});
  EXPECT_TRUE(Eventually([&] { return Desktop.Viewable(Main) && Desktop.Viewable(*dialog); }))
      << "main window on the screen: " << Desktop.Viewable(Main)
      << ", dialog on the screen: " << Desktop.Viewable(*dialog);
}

class OpenboxDialog : public Openbox, public testing::WithParamInterface<Dialog> {};

// The window manager keeps a dialog with its owner, the window it was opened
// from, so minimising, moving or stacking the main window takes the dialog
// along, and closing it gives the owner the focus back.
TEST_P(OpenboxDialog, BelongsToTheWindowItWasOpenedFromAndIsPlacedByItsFrame) {
  const Dialog &d = GetParam();
  Start();
  const auto opened = Open(d);
  ASSERT_TRUE(opened) << d.Name << " did not open";
  const WId window = opened->Window;

  EXPECT_EQ(Desktop.TransientFor(window), opened->From);
  EXPECT_EQ(Desktop.WindowTypes(window).value(0), "_NET_WM_WINDOW_TYPE_DIALOG");
  if (d.Placed == Placement::Centred)
    ExpectPlaced(window);
  else if (d.Placed == Placement::Designed)
    ExpectPlaced(window, d.At);
}

INSTANTIATE_TEST_SUITE_P(Each, OpenboxDialog, testing::ValuesIn(Dialogs), CaseName<Dialog>);

// A main window taller than the screen starts inside it, title bar within
// reach, on a small screen and on a large one at a large scale alike.
struct Screen {
  const char *Name;
  QSize Size;
  QStringList Settings;
};

const Screen SmallScreens[] = {
    {"Small", {1000, 560}, {}},
    {"ScaledTwice", {1280, 1024}, {"QT_SCALE_FACTOR=2"}},
};

void PrintTo(const Screen &s, std::ostream *os) {
  *os << s.Name;
}

class OpenboxSmallScreen : public Openbox, public testing::WithParamInterface<Screen> {
protected:
  OpenboxSmallScreen() : Openbox(GetParam().Size) {}
};

TEST_P(OpenboxSmallScreen, MainWindowStartsInsideTheScreen) {
  Start(GetParam().Settings);
  const QRect area = Desktop.WorkArea();
  QRect frame;
  EXPECT_TRUE(Eventually([&] {
    frame = Desktop.Frame(Main);
    return !frame.isEmpty() && area.contains(frame.topLeft());
  })) << "the frame is at "
      << testing::PrintToString(frame) << " in the work area " << testing::PrintToString(area);
}

INSTANTIATE_TEST_SUITE_P(Each, OpenboxSmallScreen, testing::ValuesIn(SmallScreens),
                         CaseName<Screen>);

// The window managers of the desktops people run on X11, each as a session
// starts it.
struct Manager {
  const char *Name;
  WindowManager Started;
};

const Manager Managers[] = {
    {"Openbox", OpenboxManager},
    // Without kwin-style-breeze it draws no title bar.
    {"KWin", {"kwin_x11", {"--replace"}}},
    {"Xfwm4", {"xfwm4", {"--replace"}}},
};

void PrintTo(const Manager &m, std::ostream *os) {
  *os << m.Name;
}

// The client area as designed, below a menu bar of one line.
constexpr QSize Designed(825, ClientHeight + 18);

template <class Parameter>
class OnEachManager : public Openbox, public testing::WithParamInterface<Parameter> {
protected:
  OnEachManager() : Openbox({1280, 1024}, Of(this->GetParam()).Started) {}

  void SetUp() override {
    const Manager &manager = Of(this->GetParam());
    if (!Installed(manager.Started.Program))
      GTEST_SKIP() << manager.Name << " is not installed";
    ASSERT_TRUE(Desktop.Ready()) << manager.Name
                                 << " did not start: " << Desktop.ManagerOutput().toStdString();
  }

  // What the game wrote on standard error so far.
  std::string Complaints() { return (*Game)->readAllStandardError().toStdString(); }

private:
  static const Manager &Of(const Manager &m) { return m; }
  static const Manager &Of(const std::tuple<Manager, Dialog> &p) { return std::get<0>(p); }
};

using EachManager = OnEachManager<Manager>;

// Whether the main window shows the same picture for a second.
bool StandsStill(const XDesktop &desktop, WId window) {
  const QImage before = desktop.Picture(window);
  QTest::qWait(1000);
  return !before.isNull() && desktop.Picture(window) == before;
}

TEST_P(EachManager, MainWindowMapsAtItsDesignedSizeAndPauseStopsTheMotion) {
  Start();
  QSize size;
  EXPECT_TRUE(Eventually([&] {
    size = Desktop.Client(Main).size();
    return size == Designed;
  })) << "the main window is "
      << testing::PrintToString(size);
  EXPECT_FALSE(StandsStill(Desktop, Main)) << "nothing moves before the pause";

  Type(Main, {"F3"});
  EXPECT_TRUE(Eventually([&] { return StandsStill(Desktop, Main); }))
      << "the squares go on moving after Pause";
  EXPECT_EQ(Complaints(), "");
}

// However the window manager minimises a dialog, alone or with its owner,
// the player who activates the main window finds the dialog there again.
TEST_P(EachManager, ActivatingTheMainWindowBringsAMinimisedDialogBack) {
  Start();
  Type(Main, {"alt+h", "a"});
  const auto dialog = FindWindow("About Zadnoril...");
  ASSERT_TRUE(dialog);

  Xdotool({"windowminimize", QString::number(*dialog)});
  // Some managers refuse to minimise a modal dialog; either way is fine.
  Eventually([&] { return !Desktop.Viewable(*dialog); }, 2000);
  Xdotool({"windowactivate", QString::number(Main)});
  EXPECT_TRUE(Eventually([&] { return Desktop.Viewable(Main) && Desktop.Viewable(*dialog); }))
      << "main window on the screen: " << Desktop.Viewable(Main)
      << ", dialog on the screen: " << Desktop.Viewable(*dialog);
  EXPECT_EQ(Complaints(), "");
}

INSTANTIATE_TEST_SUITE_P(Desktops, EachManager, testing::ValuesIn(Managers), CaseName<Manager>);

using ManagerDialog = std::tuple<Manager, Dialog>;
using EachManagerDialog = OnEachManager<ManagerDialog>;

// The manager keeps each dialog with the window it was opened from, and
// keeps the window it blocks from taking input.
TEST_P(EachManagerDialog, BelongsToTheWindowItWasOpenedFromAndIsModal) {
  Start();
  const auto opened = Open(std::get<1>(GetParam()));
  ASSERT_TRUE(opened) << std::get<1>(GetParam()).Name << " did not open";
  EXPECT_EQ(Desktop.TransientFor(opened->Window), opened->From);
  EXPECT_EQ(Desktop.WindowTypes(opened->Window).value(0), "_NET_WM_WINDOW_TYPE_DIALOG");
  EXPECT_TRUE(Desktop.States(opened->Window).contains("_NET_WM_STATE_MODAL"))
      << Desktop.States(opened->Window).join(' ').toStdString();
  EXPECT_EQ(Complaints(), "");
}

INSTANTIATE_TEST_SUITE_P(Desktops, EachManagerDialog,
                         testing::Combine(testing::ValuesIn(Managers), testing::ValuesIn(Dialogs)),
                         CaseName<ManagerDialog>);

} // namespace
