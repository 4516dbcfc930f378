// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/QtPrinting.h"

#include <QColorDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryFile>
#include <QWindow>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace {

// A window shown modally, and the menu item that opens it or the one that
// opens the window it comes from.
enum class From { Menu, TheEnd, ColorButton };
struct Modal {
  const char *Name;
  From from;
  QAction *(*item)();
};
void PrintTo(const Modal &m, std::ostream *os) {
  *os << m.Name;
}

const Modal Modals[] = {
    {"About", From::Menu, [] { return ConfuseForm->About1; }},
    {"HowToPlay", From::Menu, [] { return ConfuseForm->Whattodo; }},
    {"BestScores", From::Menu, [] { return ConfuseForm->BestScores1; }},
    {"ChangeColours", From::Menu, [] { return ConfuseForm->Changecolours1; }},
    {"YouHaveWon", From::TheEnd, nullptr},
    {"ColourPicker", From::ColorButton, [] { return ConfuseForm->Changecolours1; }},
};

class DesktopTest : public WindowsFixture {
protected:
  // Opens the window as the player does and runs check while it is up.
  static void Open(const Modal &m, const std::function<void(QWidget *)> &check) {
    switch (m.from) {
    case From::Menu:
      WhenModal(check);
      m.item()->trigger();
      break;
    case From::TheEnd:
      WhenModal(check);
      ConfuseForm->TheEndClick();
      break;
    case From::ColorButton:
      WhenModal([check](QWidget *) {
        WhenModal(check);
        QTest::mouseClick(ColourForm->LSButton, Qt::LeftButton);
        ColourForm->close();
      });
      m.item()->trigger();
      break;
    }
  }
};

class Ownership : public DesktopTest, public ::testing::WithParamInterface<Modal> {};

// The window system keeps an owned window with its owner: minimised,
// moved to another workspace or raised together, never left behind, and
// gives the owner the focus back when it closes. The picker's owner is
// Change colours, which opened it and which the player goes on with.
TEST_P(Ownership, ModalWindowBelongsToTheWindowItWasOpenedFromAsADialog) {
  ASSERT_NO_FATAL_FAILURE(Start());
  bool seen = false;
  Open(GetParam(), [&](QWidget *modal) {
    seen = true;
    const bool picker = GetParam().from == From::ColorButton;
    EXPECT_EQ(qobject_cast<QColorDialog *>(modal) != nullptr, picker);
    QWindow *window = modal->windowHandle();
    EXPECT_EQ(window->transientParent(),
              (picker ? static_cast<QWidget *>(ColourForm) : ConfuseForm)->windowHandle());
    EXPECT_EQ(window->type(), Qt::Dialog);
    EXPECT_EQ(window->modality(), Qt::ApplicationModal);
    modal->close();
  });
  EXPECT_TRUE(seen);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Ownership, ::testing::ValuesIn(Modals), CaseName<Modal>);

// A compositor may minimise a modal window alone and leave its blocked owner
// on the screen. When the player activates the owner, the modal window comes
// back active, or the game would sit there dead.
class Reactivation : public DesktopTest, public ::testing::WithParamInterface<Modal> {};

TEST_P(Reactivation, ActivatingTheBlockedOwnerBringsTheModalWindowBack) {
  ASSERT_NO_FATAL_FAILURE(Start());
  bool seen = false;
  Open(GetParam(), [&](QWidget *modal) {
    seen = true;
    QWidget *owner = modal->parentWidget() ? modal->parentWidget()->window() : ConfuseForm;
    modal->showMinimized();
    owner->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == owner; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == modal; }))
        << "active: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : "none")
               .toStdString();
    modal->close();
  });
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Reactivation, ::testing::ValuesIn(Modals), CaseName<Modal>);

// ---------------------------------------------------------------------------
// Placement

// Where a window's frame opens on the main window's screen, which is not the
// first one: a designed place counted from that screen's top-left, or none
// for a window centred on it.
struct Placing {
  const char *Name;
  QRect area;          // the main window's screen
  const Modal *window; // null: the main window
  std::optional<QPoint> at;
};
void PrintTo(const Placing &p, std::ostream *os) {
  *os << p.Name;
}

// Offscreen frames are 2 pixels all round, so a dialog's frame is its client
// area plus 4 each way.
constexpr QRect Offset(1280, 200, 1600, 900);
constexpr QRect Small(1280, 100, 640, 400);
const Modal &About = Modals[0];
const Modal &What = Modals[1];
const Modal &Best = Modals[2];
const Modal &Color = Modals[3];
const Modal &End = Modals[4];

const Placing Placings[] = {
    {"Offset_Main", Offset, nullptr, std::nullopt},
    {"Offset_About", Offset, &About, std::nullopt},
    {"Offset_HowToPlay", Offset, &What, std::nullopt},
    {"Offset_BestScores", Offset, &Best, QPoint(1280 + 324, 200 + 199)},
    {"Offset_ChangeColours", Offset, &Color, QPoint(1280 + 413, 200 + 225)},
    {"Offset_YouHaveWon", Offset, &End, QPoint(1280 + 411, 200 + 252)},
    // Larger than the screen: the title bar stays in reach.
    {"Small_Main", Small, nullptr, QPoint(1280, 100)},
    {"Small_About", Small, &About, std::nullopt},
    {"Small_HowToPlay", Small, &What, std::nullopt},
    // Designed places that would run off the screen move in until they fit.
    {"Small_BestScores", Small, &Best, QPoint(1280 + 640 - 462, 100 + 400 - 217)},
    {"Small_ChangeColours", Small, &Color, QPoint(1280 + 413, 100 + 400 - 224)},
    {"Small_YouHaveWon", Small, &End, QPoint(1280 + 411, 100 + 252)},
};

// The screens come from a configuration of the offscreen platform: the
// first one, where windows are created, and a second one.
class TwoScreens : public DesktopTest {
protected:
  void Configure(const QRect &second) {
    auto screen = [](const char *name, const QRect &r) {
      return QJsonObject{{"name", name},       {"x", r.x()},           {"y", r.y()},
                         {"width", r.width()}, {"height", r.height()}, {"logicalDpi", 96}};
    };
    const QJsonObject config{{"screens", QJsonArray{screen("First", QRect(0, 0, 1280, 1024)),
                                                    screen("Second", second)}}};
    ASSERT_TRUE(Config.open());
    Config.write(QJsonDocument(config).toJson());
    Config.close();
    Platform = "offscreen:configfile=" + Config.fileName().toLocal8Bit();
    Argv[2] = Platform.data();
    App = std::make_unique<TApplication>(Argc, Argv);
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::screens()[1]->availableGeometry(), second);
    StartUp();
  }

private:
  QTemporaryFile Config;
  QByteArray Platform;
  int Argc = 3;
  char Arg0[9] = "zandoril";
  char Arg1[10] = "-platform";
  char *Argv[4] = {Arg0, Arg1, nullptr, nullptr};
};

// The main window is on the second screen.
class Placement : public TwoScreens, public ::testing::WithParamInterface<Placing> {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Configure(GetParam().area));
    ConfuseForm->setScreen(QGuiApplication::screens()[1]);
  }

  // The frame of the window when it first opens.
  QRect FrameOnOpening() {
    EXPECT_NO_FATAL_FAILURE(Start());
    if (!GetParam().window)
      return ConfuseForm->frameGeometry();
    QRect frame;
    Open(*GetParam().window, [&](QWidget *modal) {
      frame = modal->frameGeometry();
      modal->close();
    });
    return frame;
  }
};

TEST_P(Placement, FrameOpensOnTheMainWindowsScreen) {
  const QRect area = GetParam().area;
  const QRect frame = FrameOnOpening();
  ASSERT_FALSE(frame.isEmpty());
  EXPECT_TRUE(area.contains(frame.topLeft())) << "frame at " << frame.x() << ", " << frame.y();
  if (GetParam().at) {
    EXPECT_EQ(frame.topLeft(), *GetParam().at);
  } else {
    const QPoint off = frame.center() - area.center();
    EXPECT_LE(std::abs(off.x()), 1) << "off centre by " << off.x();
    EXPECT_LE(std::abs(off.y()), 1) << "off centre by " << off.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Desktop, Placement, ::testing::ValuesIn(Placings), CaseName<Placing>);

// A window opened once, then again after the player has taken the main
// window to the other screen, opens there, where it was on the first: a
// modal window out of sight would leave the game waiting for it.
class Reopening : public TwoScreens, public ::testing::WithParamInterface<Modal> {
protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Configure(Offset)); }

  QRect FrameWhenOpened() {
    QRect frame;
    Open(GetParam(), [&](QWidget *modal) {
      frame = modal->frameGeometry();
      modal->close();
    });
    return frame;
  }
};

TEST_P(Reopening, FollowsTheMainWindowToAnotherScreen) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const QRect first = FrameWhenOpened();
  ASSERT_TRUE(QRect(0, 0, 1280, 1024).contains(first))
      << "first opened at " << testing::PrintToString(first);
  EXPECT_EQ(FrameWhenOpened(), first) << "opened again with the main window where it was";

  ConfuseForm->setScreen(QGuiApplication::screens()[1]);
  ConfuseForm->move(Offset.topLeft() + QPoint(100, 50));
  EXPECT_EQ(FrameWhenOpened().topLeft(), first.topLeft() + Offset.topLeft());
}

const Modal Reopened[] = {About, What, Best, Color, End};

INSTANTIATE_TEST_SUITE_P(Desktop, Reopening, ::testing::ValuesIn(Reopened), CaseName<Modal>);

} // namespace
