// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "ThrowingThroughQt.h"
#include "tests/support/CaseName.h"
#include "tests/support/EnumName.h"
#include "tests/support/LeftOpen.h"
#include "vcl/TApplication.h"
#include "vcl/TButton.h"
#include "vcl/TColor.h"
#include "vcl/TEdit.h"
#include "vcl/TLabel.h"
#include "vcl/TMainMenu.h"
#include "vcl/TPanel.h"
#include "vcl/TShape.h"
#include "vcl/TTimer.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A window of this size on a white background, as the playfield is.
void MakeWhite(QWidget &window, QSize size) {
  window.resize(size);
  window.setAutoFillBackground(true);
  QPalette white = window.palette();
  white.setColor(QPalette::Window, Qt::white);
  window.setPalette(white);
}

// A form built in code the way a form description builds one.
class TProbeForm : public TForm {
public:
  TPanel *Panel = nullptr;
  TButton *Button = nullptr;
  TButton *Other = nullptr;
  TEdit *Edit = nullptr;

  void setupUi(TForm *form) {
    form->setClientWidth(300);
    form->setClientHeight(250);
    auto *client = new QWidget(form);
    Panel = new TPanel(client);
    Panel->setGeometry(0, 0, 100, 200);
    Button = new TButton(Panel);
    Button->setGeometry(10, 10, 75, 25);
    Other = new TButton(client);
    Other->setGeometry(120, 10, 75, 25);
    Edit = new TEdit(client);
    Edit->setGeometry(120, 50, 40, 21);
    form->setCentralWidget(client);
  }
};

class Vcl : public ::testing::Test {
protected:
  void SetUp() override {
    App = std::make_unique<TApplication>(Argc, Argv);
    Application->Initialize();
    Application->setTitle("Probe");
  }
  void TearDown() override { App.reset(); }

  TProbeForm *Create(void (*settings)(TForm *) = nullptr) {
    TProbeForm *&form = References.emplace_back(nullptr);
    Application->CreateForm(form);
    if (settings) {
      settings(form);
      form->Loaded();
    }
    return form;
  }

  static int TimerCount(QObject *owner) {
    return int(QAbstractEventDispatcher::instance()->registeredTimers(owner).size());
  }

  // What CreateForm fills in, kept beyond the application as globals are.
  std::list<TProbeForm *> References;
  std::unique_ptr<TApplication> App;

private:
  int Argc = 1;
  char Arg0[6] = "probe";
  char *Argv[2] = {Arg0, nullptr};
};

} // namespace

// The named colours are those Qt knows by the same names, and a number holds
// red in its lowest byte: 0x563412 is #123456.
TEST(TColorTest, ConvertsBetweenBgrNumbersAndQColor) {
  struct Case {
    TColor color;
    const char *name;
  } cases[] = {
      {clBlack, "black"},
      {clWhite, "white"},
      {clRed, "red"},
      {clAqua, "aqua"},
      {clYellow, "yellow"},
      {TColor(0x563412), "#123456"},
      {TColor(0x0000FE), "#fe0000"},
      {TColor(0xFE0000), "#0000fe"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QColor named(QString::fromLatin1(c.name));
    ASSERT_TRUE(named.isValid());
    EXPECT_EQ(ToQColor(c.color), named);
    EXPECT_EQ(FromQColor(named), c.color);
  }
}

TEST_F(Vcl, SystemColorsFollowTheDesktopPalette) {
  const QPalette p = QGuiApplication::palette();
  EXPECT_EQ(ToQColor(clBtnFace), p.color(QPalette::Button));
  EXPECT_EQ(ToQColor(clWindow), p.color(QPalette::Base));
  EXPECT_EQ(ToQColor(clWindowText), p.color(QPalette::WindowText));
}

TEST(ShortCutTest, KeyNumbersBecomeKeySequences) {
  struct Case {
    int number;
    QKeySequence key;
  } cases[] = {
      {112, QKeySequence(Qt::Key_F1)},
      {113, QKeySequence(Qt::Key_F2)},
      {114, QKeySequence(Qt::Key_F3)},
      {16465, QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {0x2000 | 'A', QKeySequence(Qt::SHIFT | Qt::Key_A)},
      {0x8000 | '5', QKeySequence(Qt::ALT | Qt::Key_5)},
      {0, QKeySequence()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(ShortCutToKey(c.number), c.key);
  }
}

// A timer wakes the program only while enabled and its interval is above 0.
TEST_F(Vcl, TimerRunsOnlyWhileEnabledWithAnInterval) {
  TTimer timer;
  QSignalSpy spy(&timer, &TTimer::OnTimer);
  EXPECT_EQ(TimerCount(&timer), 1);
  timer.setInterval(0);
  EXPECT_EQ(TimerCount(&timer), 0);
  timer.setInterval(15);
  EXPECT_EQ(TimerCount(&timer), 1);
  timer.setEnabled(false);
  EXPECT_EQ(TimerCount(&timer), 0);
  QTest::qWait(60);
  EXPECT_EQ(spy.count(), 0);
  timer.setEnabled(true);
  EXPECT_TRUE(spy.wait(1000));
}

// Enabling an enabled timer keeps its interval running; enabling a disabled
// one starts a new interval. The event loop says when the next tick is due.
TEST_F(Vcl, TimerRestartsOnlyFromDisabled) {
  constexpr int interval = 10000;
  TTimer timer;
  timer.setInterval(interval);
  QSignalSpy spy(&timer, &TTimer::OnTimer);
  const auto due = [&] {
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&timer);
    return timers.size() == 1
               ? QAbstractEventDispatcher::instance()->remainingTime(timers.front().timerId)
               : -1;
  };
  // Far enough into the interval that a fresh one would show.
  ASSERT_TRUE(QTest::qWaitFor([&] { return due() >= 0 && due() <= interval - 200; }));
  timer.setEnabled(true);
  const int kept = due();
  EXPECT_GE(kept, 0);
  EXPECT_LE(kept, interval - 200);
  timer.setEnabled(false);
  EXPECT_EQ(due(), -1);
  timer.setEnabled(true);
  EXPECT_GT(due(), interval - 200);
  timer.setInterval(15);
  EXPECT_LE(due(), 15);
  EXPECT_TRUE(spy.wait(1000));
}

TEST_F(Vcl, ShapesFillTheirOutline) {
  QWidget parent;
  MakeWhite(parent, {200, 100});
  auto *square = new TShape(&parent);
  square->setGeometry(0, 0, 60, 60);
  square->setShape(TShape::stRoundSquare);
  square->setBrushColor(clAqua);
  auto *ball = new TShape(&parent);
  ball->setGeometry(100, 0, 30, 30);
  ball->setShape(TShape::stCircle);
  ball->setBrushColor(clRed);
  const QImage image = parent.grab().toImage();

  EXPECT_EQ(image.pixelColor(30, 30), QColor(0, 255, 255));
  EXPECT_EQ(image.pixelColor(30, 0), QColor(Qt::black));   // outline
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));    // rounded corner
  EXPECT_EQ(image.pixelColor(115, 15), QColor(255, 0, 0)); // ball centre
  EXPECT_EQ(image.pixelColor(101, 1), QColor(Qt::white));  // outside the circle
  EXPECT_EQ(parent.childAt(30, 30), nullptr);              // a click there is the parent's
}

// Each pixel of a row as the eye sorts it: background, fill, outline, or a
// blend of them at an edge.
std::string RowOf(const QImage &image, int y, int from, int to, QColor fill) {
  std::string row;
  for (int x = from; x <= to; ++x) {
    const QColor c = image.pixelColor(x, y);
    row += c == Qt::white ? 'w' : c == fill ? 'f' : c == Qt::black ? 'k' : '.';
  }
  return row;
}

// The outline is one pixel wide and the corners are rounded a quarter of
// the shorter side across: the rows through a corner and across an edge.
TEST_F(Vcl, ShapesDrawAThinOutlineAndSmallCorners) {
  QWidget parent;
  MakeWhite(parent, {80, 80});
  auto *square = new TShape(&parent);
  square->setGeometry(0, 0, 60, 60);
  square->setShape(TShape::stRoundSquare);
  square->setBrushColor(clAqua);
  const QImage image = parent.grab().toImage();
  const QColor aqua(0, 255, 255);
  EXPECT_EQ(RowOf(image, 30, 0, 4, aqua), "kffff");
  EXPECT_EQ(RowOf(image, 2, 0, 9, aqua), "ww..ffffff");
  EXPECT_EQ(RowOf(image, 4, 0, 9, aqua), "..ffffffff");
}

// A hidden shape is painted nowhere, neither when it was made hidden nor
// when it is hidden after a paint, nor when the parent is painted afresh.
TEST_F(Vcl, HiddenShapesArePaintedNowhere) {
  QWidget parent;
  MakeWhite(parent, {100, 60});
  auto *made = new TShape(&parent);
  made->setGeometry(0, 0, 40, 40);
  made->setBrushColor(clRed);
  made->hide();
  auto *later = new TShape(&parent);
  later->setGeometry(50, 0, 40, 40);
  later->setBrushColor(clRed);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  QImage screen = parent.screen()->grabWindow(parent.winId()).toImage();
  EXPECT_EQ(screen.pixelColor(70, 20), QColor(255, 0, 0));
  later->hide();
  QCoreApplication::processEvents();
  screen = parent.screen()->grabWindow(parent.winId()).toImage();
  const QImage afresh = parent.grab().toImage();
  for (const QImage *picture : {&std::as_const(screen), &afresh})
    for (QPoint inside : {QPoint(20, 20), QPoint(70, 20), QPoint(50, 0)})
      EXPECT_EQ(picture->pixelColor(inside), QColor(Qt::white)) << inside.x();
}

// A parent that paints a picture of its own, as a panel paints its bevel,
// has its shapes over that picture.
TEST_F(Vcl, ShapesLieOverTheirParentsOwnPicture) {
  TPanel panel;
  panel.resize(80, 80);
  panel.setColor(clWhite);
  auto *square = new TShape(&panel);
  square->setGeometry(0, 0, 40, 40);
  square->setBrushColor(clRed);
  const QImage image = panel.grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 20), QColor(Qt::black)); // the outline, not the bevel
  EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 0, 0));
  EXPECT_NE(image.pixelColor(79, 20), QColor(Qt::white)); // the bevel elsewhere
}

// Given to a parent, deleted or taken to another, a shape shows where it
// is and leaves nothing where it was.
TEST_F(Vcl, ShapesFollowTheirParentAndLeaveNoPictureBehind) {
  QWidget window;
  MakeWhite(window, {200, 100});
  auto *left = new QWidget(&window);
  MakeWhite(*left, {100, 100});
  auto *right = new QWidget(&window);
  MakeWhite(*right, {100, 100});
  right->move(100, 0);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto colourAt = [&](QPoint at) {
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().pixelColor(at);
  };
  const QColor red(255, 0, 0);

  auto *shape = new TShape;
  shape->setGeometry(20, 20, 40, 40);
  shape->setBrushColor(clRed);
  shape->setParent(left);
  shape->show();
  EXPECT_EQ(colourAt({40, 40}), red) << "given a parent";
  shape->setParent(right);
  shape->show();
  EXPECT_EQ(colourAt({40, 40}), QColor(Qt::white)) << "taken away";
  EXPECT_EQ(colourAt({140, 40}), red) << "given another parent";
  delete shape;
  EXPECT_EQ(colourAt({140, 40}), QColor(Qt::white)) << "deleted";
}

// The parent paints its shapes, yet a screen reader hears each shape where
// and while it shows.
TEST_F(Vcl, ShapesAreHeardWhereAndWhileTheyShow) {
  QWidget parent;
  MakeWhite(parent, {200, 100});
  auto *ball = new TShape(&parent);
  ball->setGeometry(100, 10, 30, 30);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(ball);
  ASSERT_NE(heard, nullptr);
  EXPECT_FALSE(heard->state().invisible);
  EXPECT_EQ(heard->rect(), QRect(parent.mapToGlobal(QPoint(100, 10)), QSize(30, 30)));

  ball->setLeft(120);
  EXPECT_EQ(heard->rect().topLeft(), parent.mapToGlobal(QPoint(120, 10)));
  ball->hide();
  EXPECT_TRUE(heard->state().invisible);
  EXPECT_TRUE(heard->rect().isEmpty());
}

// A reader walking a client area or a panel meets its controls, then the
// shapes drawn on it in the order they were made, and finds the shape where
// it lies unless a control lies over it.
TEST_F(Vcl, ShapesAreHeardAsChildrenOfWhatTheyAreDrawnOn) {
  for (const bool panel : {false, true}) {
    SCOPED_TRACE(panel ? "panel" : "client area");
    QWidget window;
    MakeWhite(window, {200, 100});
    QWidget *host = panel ? new TPanel(&window) : new QWidget(&window);
    host->setGeometry(0, 0, 200, 100);
    auto *first = new TShape(host);
    first->setGeometry(10, 10, 30, 30);
    auto *button = new TButton(host);
    button->setGeometry(100, 10, 60, 30);
    auto *second = new TShape(host);
    second->setGeometry(110, 50, 30, 30);
    auto *beneath = new TShape(host);
    beneath->setGeometry(100, 10, 30, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(host);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->role(), panel ? QAccessible::Border : QAccessible::Client);
    ASSERT_EQ(heard->childCount(), 4);
    EXPECT_EQ(heard->child(0)->object(), button);
    std::vector<QObject *> shapes;
    for (int i = 1; i < 4; ++i) {
      shapes.push_back(heard->child(i)->object());
      EXPECT_EQ(heard->indexOfChild(heard->child(i)), i);
      EXPECT_EQ(heard->child(i)->parent()->object(), host);
      EXPECT_EQ(heard->child(i)->role(), QAccessible::Graphic);
    }
    EXPECT_EQ(shapes, (std::vector<QObject *>{first, second, beneath}));
    const auto at = [&](QPoint p) {
      const QPoint global = host->mapToGlobal(p);
      QAccessibleInterface *found = heard->childAt(global.x(), global.y());
      return found ? found->object() : nullptr;
    };
    EXPECT_EQ(at({20, 20}), first);
    EXPECT_EQ(at({120, 60}), second);
    EXPECT_EQ(at({105, 15}), button);
    EXPECT_EQ(at({60, 60}), nullptr);
    second->hide();
    EXPECT_EQ(at({120, 60}), nullptr);
  }
}

// Two screens side by side, the second at twice the pixel ratio, so that a
// window can move from one ratio to the other.
class ShapePictures : public Vcl {
protected:
  void SetUp() override {
    Platform = qgetenv("QT_QPA_PLATFORM");
    ASSERT_TRUE(Config.open());
    Config.write(R"({"screens": [
      {"name": "one", "x": 0, "y": 0, "width": 800, "height": 600, "dpr": 1},
      {"name": "two", "x": 800, "y": 0, "width": 800, "height": 600, "dpr": 2}]})");
    Config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(Config.fileName()));
    Vcl::SetUp();
  }
  void TearDown() override {
    Vcl::TearDown();
    qputenv("QT_QPA_PLATFORM", Platform);
  }

  struct Look {
    TShape::TShapeType Shape;
    TColor Color;
    QSize Size;
    int Screen;
  };

  // A white window holding one shape.
  struct Scene {
    QWidget Window;
    TShape *Shape = new TShape(&Window);

    explicit Scene(const Look &look) {
      MakeWhite(Window, {80, 70});
      Window.show();
      Shape->move(5, 5);
      Set(look);
    }
    void Set(const Look &look) {
      Window.setScreen(QGuiApplication::screens().at(look.Screen));
      Shape->setShape(look.Shape);
      Shape->setBrushColor(look.Color);
      Shape->resize(look.Size);
    }
    QImage Grab() { return Window.grab().toImage(); }
  };

private:
  QTemporaryFile Config;
  QByteArray Platform;
};

// A shape keeps its picture between paints; each change after the first
// paint must look as if the shape had been made that way.
TEST_F(ShapePictures, AChangedShapeLooksLikeAFreshOne) {
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  const QSize big(60, 60);
  struct Case {
    const char *name;
    std::vector<Look> steps; // each painted in turn; the last is compared
  } cases[] = {
      {"colour",
       {{TShape::stRoundSquare, clAqua, big, 0}, {TShape::stRoundSquare, clYellow, big, 0}}},
      {"shape", {{TShape::stRoundSquare, clAqua, big, 0}, {TShape::stCircle, clAqua, big, 0}}},
      {"size", {{TShape::stCircle, clRed, QSize(30, 30), 0}, {TShape::stCircle, clRed, big, 0}}},
      {"colour set back",
       {{TShape::stRoundRect, clAqua, big, 0},
        {TShape::stRoundRect, clRed, big, 0},
        {TShape::stRoundRect, clAqua, big, 0}}},
      {"pixel ratio up",
       {{TShape::stRoundSquare, clAqua, big, 0}, {TShape::stRoundSquare, clAqua, big, 1}}},
      {"pixel ratio down",
       {{TShape::stCircle, clYellow, big, 1}, {TShape::stCircle, clYellow, big, 0}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Scene changed(c.steps.front());
    for (const Look &look : c.steps) {
      changed.Set(look);
      changed.Grab();
    }
    const QImage after = changed.Grab();
    Scene fresh(c.steps.back());
    const QImage expected = fresh.Grab();
    EXPECT_EQ(expected.devicePixelRatio(), c.steps.back().Screen + 1);
    EXPECT_EQ(after.devicePixelRatio(), expected.devicePixelRatio());
    EXPECT_TRUE(after == expected);
  }
}

TEST_F(Vcl, LabelsSizeThemselvesToTheirText) {
  QWidget parent;
  auto *label = new TLabel(&parent);
  label->setText("short");
  const int shortWidth = label->width();
  label->setText("a good deal longer");
  EXPECT_GT(label->width(), shortWidth);
  EXPECT_EQ(label->size(), label->sizeHint());
  label->setFontHeight(-30);
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_EQ(label->font().pixelSize(), 30);
}

// A label polished while its form is built, before its form settles its
// fonts, still fits its text once the form is loaded.
class TLabelForm : public TForm {
public:
  TLabel *Label = nullptr;

  void setupUi(TForm *form) {
    auto *client = new QWidget(form);
    Label = new TLabel(client);
    Label->setGeometry(10, 10, 40, 16);
    Label->setText("a good deal longer");
    Label->ensurePolished();
    form->setCentralWidget(client);
  }
};
TLabelForm *LabelForm = nullptr;

TEST_F(Vcl, LabelPolishedWhileItsFormIsBuiltFitsOnceLoaded) {
  Application->CreateForm(LabelForm);
  const TLabel *label = LabelForm->Label;
  EXPECT_LT(label->font().letterSpacing(), 0);
  EXPECT_EQ(label->size(), label->sizeHint());
}

// However the application reads the menu bars' extension arrow, it is
// Fusion's own, either way round.
TEST_F(Vcl, MenuBarsShowFusionsExtensionArrow) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    QStyleOption option;
    option.direction = direction;
    const QIcon ours =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
    const QIcon theirs = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
    ASSERT_FALSE(theirs.availableSizes().isEmpty());
    ASSERT_EQ(ours.availableSizes(), theirs.availableSizes());
    for (QSize size : theirs.availableSizes())
      EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << direction;
  }
}

TEST_F(Vcl, PanelsDockToTheirEdgeAtFullHeight) {
  QWidget parent;
  parent.resize(400, 300);
  parent.show();
  auto *right = new TPanel(&parent);
  right->setGeometry(0, 0, 115, 10);
  right->setAlign(TPanel::alRight);
  auto *left = new TPanel(&parent);
  left->setGeometry(50, 50, 125, 10);
  left->setAlign(TPanel::alLeft);
  EXPECT_EQ(right->geometry(), QRect(285, 0, 115, 300));
  EXPECT_EQ(left->geometry(), QRect(0, 0, 125, 300));
  parent.resize(1000, 700);
  EXPECT_EQ(right->geometry(), QRect(885, 0, 115, 700));
  EXPECT_EQ(left->geometry(), QRect(0, 0, 125, 700));
}

// A disabled panel passes no input to its controls, and they get back their
// own state when it is enabled again.
TEST_F(Vcl, DisabledPanelBlocksItsControls) {
  TProbeForm *form = Create();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  QSignalSpy clicks(form->Button, &QPushButton::clicked);
  form->Panel->setEnabled(false);
  QTest::mouseClick(form->Button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0);
  form->Panel->setEnabled(true);
  QTest::mouseClick(form->Button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(Vcl, ButtonsClickOnSpaceAndEnter) {
  TProbeForm *form = Create();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QSignalSpy clicks(form->Other, &QPushButton::clicked);
  form->Other->setFocus();
  QTest::keyClick(form->Other, Qt::Key_Space);
  QTest::keyClick(form->Other, Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 2);
}

// A button painted before in other looks paints as one made in its final
// state: what the style keeps of earlier paints must not carry a look over.
TEST_F(Vcl, AButtonDisabledAfterItsFirstPaintLooksDisabled) {
  TProbeForm *form = Create();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  const auto look = [](QWidget *w) { return w->grab().toImage(); };
  form->Button->setText("Fire!");
  // A disabled button loses the focus and its mark; only the colours count.
  form->setFocus();
  const QImage enabled = look(form->Button);
  // Inside a disabled panel it still looks enabled, then disabled itself.
  form->Panel->setEnabled(false);
  EXPECT_EQ(look(form->Button), enabled);
  form->Panel->setEnabled(true);
  form->Button->setEnabled(false);

  auto *fresh = new TButton(form->Panel);
  fresh->setGeometry(form->Button->geometry().translated(0, 50));
  fresh->setText("Fire!");
  fresh->setEnabled(false);
  fresh->show();
  const QImage disabled = look(fresh);
  EXPECT_NE(disabled, enabled);
  EXPECT_EQ(look(form->Button), disabled);
}

// Disabling the focused button leaves the focus with its window rather than
// passing it to the next control, whichever way the button is disabled.
TEST_F(Vcl, DisablingTheFocusedButtonFocusesTheWindow) {
  const std::vector<std::pair<const char *, std::function<void(TButton *)>>> ways = {
      {"setEnabled", [](TButton *button) { button->setEnabled(false); }},
      {"through a QWidget *", [](QWidget *widget) { widget->setEnabled(false); }},
      {"setDisabled", [](TButton *button) { button->setDisabled(true); }}};
  TProbeForm *form = Create();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  for (const auto &[way, disable] : ways) {
    form->Other->setEnabled(true);
    form->Other->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->Other) << way;
    disable(form->Other);
    EXPECT_FALSE(form->Other->isEnabled()) << way;
    EXPECT_EQ(QApplication::focusWidget(), form) << way;
  }
}

namespace {

// The focused control, and how it is hidden or disabled, alone or with its
// panel.
struct FocusLoss {
  const char *Name;
  QWidget *(*Focused)(TProbeForm *form);
  void (*Lose)(TProbeForm *form);
};
void PrintTo(const FocusLoss &c, std::ostream *os) {
  *os << c.Name;
}

// clang-format off
const FocusLoss FocusLosses[] = {
    {"ButtonHidden", [](TProbeForm *f) -> QWidget * { return f->Other; },
     [](TProbeForm *f) { f->Other->hide(); }},
    {"ButtonHiddenThroughAQWidget", [](TProbeForm *f) -> QWidget * { return f->Other; },
     [](TProbeForm *f) { static_cast<QWidget *>(f->Other)->setVisible(false); }},
    {"EditHidden", [](TProbeForm *f) -> QWidget * { return f->Edit; },
     [](TProbeForm *f) { f->Edit->setVisible(false); }},
    {"EditDisabled", [](TProbeForm *f) -> QWidget * { return f->Edit; },
     [](TProbeForm *f) { f->Edit->setEnabled(false); }},
    {"ButtonOnPanelHidden", [](TProbeForm *f) -> QWidget * { return f->Button; },
     [](TProbeForm *f) { f->Button->hide(); }},
    {"ButtonOnPanelDisabled", [](TProbeForm *f) -> QWidget * { return f->Button; },
     [](TProbeForm *f) { f->Button->setEnabled(false); }},
    {"PanelHidden", [](TProbeForm *f) -> QWidget * { return f->Button; },
     [](TProbeForm *f) { f->Panel->hide(); }},
    {"PanelHiddenThroughAQWidget", [](TProbeForm *f) -> QWidget * { return f->Button; },
     [](TProbeForm *f) { static_cast<QWidget *>(f->Panel)->setVisible(false); }},
    {"PanelDisabled", [](TProbeForm *f) -> QWidget * { return f->Button; },
     [](TProbeForm *f) { f->Panel->setEnabled(false); }},
};
// clang-format on

// Whether the window is the active one when its control goes, or stands
// behind another window and is activated again afterwards.
enum class Standing { Active, Behind };
const char *Name(Standing s) {
  return s == Standing::Active ? "Active" : "Behind";
}
void PrintTo(Standing s, std::ostream *os) {
  *os << Name(s);
}

class FocusLost : public Vcl,
                  public ::testing::WithParamInterface<std::tuple<FocusLoss, Standing>> {};

} // namespace

// The focus goes to the window itself, never to the next control in tab
// order, and stays there when the window is activated again.
TEST_P(FocusLost, GoesToTheWindowItself) {
  const auto &[c, standing] = GetParam();
  TProbeForm *form = Create();
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  c.Focused(form)->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), c.Focused(form));

  QWidget other;
  if (standing == Standing::Behind) {
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  }
  c.Lose(form);
  EXPECT_EQ(form->focusWidget(), form);
  if (standing == Standing::Behind) {
    other.hide();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  EXPECT_EQ(QApplication::focusWidget(), form);
}

INSTANTIATE_TEST_SUITE_P(Vcl, FocusLost,
                         ::testing::Combine(::testing::ValuesIn(FocusLosses),
                                            ::testing::Values(Standing::Active, Standing::Behind)),
                         CaseName<FocusLost::ParamType>);

TEST_F(Vcl, OuterSizeIsTheClientAreaWithTheDesignedFrame) {
  TProbeForm *form = Create([](TForm *f) {
    f->setOuterWidth(221);
    f->setOuterHeight(247);
    f->setLeft(413);
    f->setTop(225);
  });
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  EXPECT_EQ(form->clientWidth(), 213);
  EXPECT_EQ(form->clientHeight(), 220);
  EXPECT_EQ(form->outerWidth(), 221);
  EXPECT_EQ(form->pos(), QPoint(413, 225));
}

// A centred form is centred when first shown and keeps a moved place later.
TEST_F(Vcl, ScreenCentredFormKeepsItsPlaceOnLaterShowings) {
  TProbeForm *form = Create([](TForm *f) {
    f->setClientWidth(250);
    f->setClientHeight(135);
    f->setBorderStyle(TForm::bsDialog);
    f->setPosition(TForm::poScreenCenter);
  });
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  const QPoint centre = form->screen()->availableGeometry().center();
  // Only the window manager knows the frame's size before the first showing.
  EXPECT_LE((form->geometry().center() - centre).manhattanLength(), 8);
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  form->move(10, 20);
  form->hide();
  form->show();
  EXPECT_EQ(form->pos(), QPoint(10, 20));
}

// Clicks through the window system, where a modal window blocks the others.
static void ClickOther(TProbeForm *form) {
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                    form->Other->mapTo(form, form->Other->rect().center()));
}

// A modal form runs its own loop: timers keep firing, other windows take no
// input, and the call returns once the form is closed.
TEST_F(Vcl, ShowModalRunsANestedLoopUntilClosed) {
  TProbeForm *main = Create();
  TProbeForm *dialog = Create();
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  TTimer timer;
  timer.setInterval(5);
  QSignalSpy ticks(&timer, &TTimer::OnTimer);
  QSignalSpy mainClicks(main->Other, &QPushButton::clicked);
  QSignalSpy closes(dialog, &TForm::OnClose);

  QTimer::singleShot(0, [&] {
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    ClickOther(main);
    QTimer::singleShot(50, dialog, [dialog] {
      dialog->Close();
      ExpectClosed(dialog, "Close");
    });
  });
  dialog->ShowModal();

  EXPECT_TRUE(dialog->isHidden());
  EXPECT_GT(ticks.count(), 0);
  EXPECT_EQ(mainClicks.count(), 0);
  EXPECT_EQ(closes.count(), 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ClickOther(main);
  EXPECT_EQ(mainClicks.count(), 1);
}

// A form owns the windows it is given as dialogs for the window system,
// while they are shown: the main form its modal forms, and any form a
// window of its own.
TEST_F(Vcl, AFormOwnsAWindowOnlyWhileItIsShown) {
  TProbeForm *main = Create();
  TProbeForm *dialog = Create();
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  QWindow *during = nullptr;
  QTimer::singleShot(0, dialog, [&] {
    during = dialog->windowHandle()->transientParent();
    dialog->Close();
  });
  dialog->ShowModal();
  EXPECT_EQ(during, main->windowHandle());
  EXPECT_EQ(dialog->windowHandle()->type(), Qt::Dialog);
  EXPECT_EQ(dialog->windowHandle()->transientParent(), nullptr);

  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QWidget picker;
  dialog->OwnModal(&picker);
  picker.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
  EXPECT_EQ(picker.windowHandle()->transientParent(), dialog->windowHandle());
  EXPECT_EQ(picker.windowHandle()->type(), Qt::Dialog);
  picker.hide();
  EXPECT_EQ(picker.windowHandle()->transientParent(), nullptr);
}

TEST_F(Vcl, EscapeClosesOnlyAModalForm) {
  TProbeForm *form = Create();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QTest::keyClick(form, Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  form->hide();

  QTimer::singleShot(0, [form] {
    QTest::keyClick(form, Qt::Key_Escape);
    ExpectClosed(form, "Escape");
  });
  form->ShowModal();
  EXPECT_TRUE(form->isHidden());
}

// The show event runs once per showing, not when a minimised window comes back.
TEST_F(Vcl, ShowEventRunsOncePerShowing) {
  TProbeForm *form = Create();
  QSignalSpy shows(form, &TForm::OnShow);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  form->showMinimized();
  form->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(shows.count(), 1);
  form->hide();
  form->show();
  EXPECT_EQ(shows.count(), 2);
}

// The application owns its forms, and no reference to one outlives it: the
// next application in the same process finds them all null.
TEST_F(Vcl, EndingTheApplicationDeletesTheFormsAndClearsTheirReferences) {
  const QPointer<TProbeForm> main = Create();
  const QPointer<TProbeForm> other = Create();
  ASSERT_EQ(References, (std::list<TProbeForm *>{main, other}));
  App.reset();
  EXPECT_TRUE(main.isNull());
  EXPECT_TRUE(other.isNull());
  EXPECT_EQ(References, (std::list<TProbeForm *>{nullptr, nullptr}));
}

TEST_F(Vcl, ClosingTheMainFormEndsRun) {
  TProbeForm *main = Create();
  TProbeForm *other = Create();
  EXPECT_EQ(Application->MainForm(), main);
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(main->isVisible());
    other->show();
    other->Close();
    QTimer::singleShot(0, main, [main] { main->Close(); });
  });
  Application->Run();
  EXPECT_TRUE(main->isHidden());
}

// An exception escaping a handler is shown under the application's title
// and the program goes on.
TEST_F(Vcl, ExceptionInAHandlerIsShownAndPlayGoesOn) {
  TProbeForm *form = Create();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  QObject::connect(form->Other, &QPushButton::clicked, [] { throw std::runtime_error("boom"); });
  QString title, text;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    box->accept();
    ExpectClosed(box, "accept");
  });
  {
    [[maybe_unused]] ThrowingThroughQt throwing;
    QTest::mouseClick(form->Other, Qt::LeftButton);
  }
  EXPECT_EQ(title, "Probe");
  EXPECT_EQ(text, "boom");

  QSignalSpy clicks(form->Button, &QPushButton::clicked);
  QTest::mouseClick(form->Button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(Vcl, EditColorIsTheFieldBehindTheText) {
  TProbeForm *form = Create();
  EXPECT_EQ(form->Edit->color(), clWindow);
  form->Edit->setColor(clYellow);
  EXPECT_EQ(form->Edit->color(), clYellow);
  EXPECT_EQ(form->Edit->palette().color(QPalette::Base), QColor(255, 255, 0));
}

namespace {

// A control kind whose font a form description may set in parts.
struct FontKind {
  const char *Name;
  QWidget *(*Make)(QWidget *parent);
  void (*SetText)(QWidget *control, const QString &text);
  void (*SetHeight)(QWidget *control, int height);
  void (*SetBold)(QWidget *control, bool bold);
};
template <class C> FontKind KindOf(const char *name) {
  return {name, [](QWidget *parent) -> QWidget * { return new C(parent); },
          [](QWidget *c, const QString &text) { static_cast<C *>(c)->setText(text); },
          [](QWidget *c, int height) { static_cast<C *>(c)->setFontHeight(height); },
          [](QWidget *c, bool bold) { static_cast<C *>(c)->setFontBold(bold); }};
}
const FontKind FontKinds[] = {KindOf<TEdit>("Edit"), KindOf<TLabel>("Label"),
                              KindOf<TButton>("Button")};

// Where the control stands while its font is set, height first, then bold.
NAMED_ENUM(Steps, WhileHidden, HiddenAgain, WindowNotOpen, ShownBetween)
const Steps AllSteps[] = {Steps::WhileHidden, Steps::HiddenAgain, Steps::WindowNotOpen,
                          Steps::ShownBetween};

void PrintTo(const FontKind &kind, std::ostream *os) {
  *os << kind.Name;
}

// Whether the control gets its text before its font or after it.
NAMED_ENUM(TextOrder, TextFirst, TextLast)

class FontSteps : public Vcl,
                  public ::testing::WithParamInterface<std::tuple<FontKind, Steps, TextOrder>> {
protected:
  // A window holding one control, made once the window has the given font.
  // The control takes no focus, so no cursor or focus frame differs between
  // two pictures.
  struct Window {
    QWidget Frame;
    QWidget *Control = nullptr;
    Window(const FontKind &kind, int height, bool bold) {
      QFont font("MS Sans Serif");
      font.setPixelSize(height);
      font.setBold(bold);
      Frame.setFont(font);
      Frame.resize(160, 50);
      Control = kind.Make(&Frame);
      Control->setGeometry(5, 5, 150, 40);
      Control->setFocusPolicy(Qt::NoFocus);
    }
    QImage Picture() {
      QCoreApplication::processEvents();
      return Frame.grab().toImage();
    }
  };
};

} // namespace

TEST_P(FontSteps, LooksLikeAControlMadeWithTheFinalFont) {
  const auto &[kind, steps, textOrder] = GetParam();
  const bool textFirst = textOrder == TextOrder::TextFirst;
  const QString text = "42 hit";

  // Made in the final font, which it takes from its window.
  Window made(kind, 16, true);
  kind.SetText(made.Control, text);
  made.Frame.show();
  const QImage expected = made.Picture();

  // Made in the forms' font, then set to the final font in steps.
  Window stepped(kind, 11, false);
  QWidget *c = stepped.Control;
  if (textFirst)
    kind.SetText(c, text);
  if (steps == Steps::WhileHidden)
    c->hide();
  if (steps != Steps::WindowNotOpen)
    stepped.Frame.show();
  if (steps == Steps::HiddenAgain) {
    stepped.Picture();
    c->hide();
  }
  kind.SetHeight(c, -16);
  if (steps == Steps::ShownBetween)
    stepped.Picture();
  kind.SetBold(c, true);
  if (!textFirst)
    kind.SetText(c, text);
  c->show();
  stepped.Frame.show();

  EXPECT_EQ(c->font().toString(), made.Control->font().toString());
  EXPECT_EQ(c->size(), made.Control->size());
  EXPECT_TRUE(stepped.Picture() == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Vcl, FontSteps,
    ::testing::Combine(::testing::ValuesIn(FontKinds), ::testing::ValuesIn(AllSteps),
                       ::testing::Values(TextOrder::TextFirst, TextOrder::TextLast)),
    CaseName<FontSteps::ParamType>);

namespace {

// Counts the events of one type a widget receives.
class Received : public QObject {
public:
  Received(QWidget *widget, QEvent::Type type) : Type(type) { widget->installEventFilter(this); }
  int Count = 0;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    Count += event->type() == Type;
    return false;
  }

private:
  QEvent::Type Type;
};

// A ball on a white field with a panel to its right, which it passes
// beneath, and a label it passes under, which it shows through.
struct ShapeCase {
  const char *Name;
  QPoint From;
  bool ShownFirst = true;
  void (*Change)(TShape *ball);
};
void PrintTo(const ShapeCase &c, std::ostream *os) {
  *os << c.Name;
}

// clang-format off
const ShapeCase ShapeCases[] = {
    {"MovesInTheOpen", {10, 85}, true, [](TShape *b) { b->setLeft(60); }},
    {"MovesUnderTheLabel", {60, 10}, true, [](TShape *b) { b->setTop(25); }},
    {"MovesPartlyBeneathThePanel", {150, 85}, true, [](TShape *b) { b->setLeft(185); }},
    {"MovesWhollyBeneathThePanel", {185, 85}, true, [](TShape *b) { b->setLeft(230); }},
    {"MovesOnBeneathThePanel", {230, 85}, true, [](TShape *b) { b->setLeft(240); }},
    {"ComesOutFromBeneathThePanel", {230, 85}, true, [](TShape *b) { b->setLeft(150); }},
    {"HidesInTheOpen", {60, 85}, true, [](TShape *b) { b->hide(); }},
    {"HidesPartlyBeneathThePanel", {185, 85}, true, [](TShape *b) { b->hide(); }},
    {"ShowsPartlyBeneathThePanel", {185, 85}, false, [](TShape *b) { b->show(); }},
    {"ShowsWhollyBeneathThePanel", {230, 85}, false, [](TShape *b) { b->show(); }},
    {"ChangesColourPartlyBeneathThePanel", {185, 85}, true,
     [](TShape *b) { b->setBrushColor(clAqua); }},
    {"MovesTwiceAndChangesColour", {100, 85}, true, [](TShape *b) {
       b->setLeft(120);
       b->setBrushColor(clYellow);
       b->setTop(100);
     }},
};
// clang-format on

// Whether the change waits for the event loop to paint it, or is made in a
// frame that paints it as it closes.
NAMED_ENUM(Painting, Posted, InFrame)

class ShapeRepaint : public Vcl,
                     public ::testing::WithParamInterface<std::tuple<ShapeCase, Painting>> {};

} // namespace

// What the screen shows must be what the window would paint afresh, and the
// panel, which nothing seen of it changes, must not be painted. A frame has
// painted all as it closes and leaves the event loop nothing to paint.
TEST_P(ShapeRepaint, ShowsTheFrameAfreshAndLeavesThePanelAlone) {
  const auto &[c, painting] = GetParam();
  QWidget window;
  MakeWhite(window, {300, 200});
  auto *ball = new TShape(&window);
  ball->setShape(TShape::stCircle);
  ball->setBrushColor(clRed);
  ball->setGeometry(QRect(c.From, QSize(30, 30)));
  ball->setVisible(c.ShownFirst);
  auto *label = new TLabel(&window);
  label->setText("Level: one");
  label->move(50, 30);
  auto *panel = new TPanel(&window);
  panel->setColor(clBlack);
  panel->setGeometry(200, 0, 100, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();

  Received panelPaints(panel, QEvent::Paint);
  if (painting == Painting::InFrame) {
    TShape::Frame frame(&window);
    c.Change(ball);
  } else {
    c.Change(ball);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(panelPaints.Count, 0);

  const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
  const QImage afresh = window.grab().toImage();
  EXPECT_TRUE(screen.convertToFormat(QImage::Format_RGB32) ==
              afresh.convertToFormat(QImage::Format_RGB32));
  if (painting == Painting::InFrame) {
    Received requests(&window, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(requests.Count, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Vcl, ShapeRepaint,
                         ::testing::Combine(::testing::ValuesIn(ShapeCases),
                                            ::testing::Values(Painting::Posted, Painting::InFrame)),
                         CaseName<ShapeRepaint::ParamType>);
