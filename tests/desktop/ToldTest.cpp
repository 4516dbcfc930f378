// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// The game's windows in this process, on a virtual X screen with the
// desktop's accessibility bridge up: a screen reader that keeps its own
// picture of a window is told as its labels blend into the background or
// come out of it, when the result screen turns the colours round and when
// the replay turns them back.
#include "AccessibilityBus.h"
#include "Eventually.h"
#include "forms/ChangeColorU.h"
#include "forms/StartUp.h"
#include "forms/ZandorilU.h"
#include "tests/forms/WindowsFixture.h"
#include "vcl/TApplication.h"

#include <QAccessible>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Event = std::pair<QObject *, QAccessible::Event>;
std::vector<Event> Told;
// What the labels show of themselves; Qt tells more, of their panels being
// disabled for one.
void Tell(QAccessibleEvent *event) {
  const bool shows =
      event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide;
  if (shows && qobject_cast<TLabel *>(event->object()))
    Told.emplace_back(event->object(), event->type());
}

class ToldOverTheBridge : public ::testing::Test {
protected:
  void SetUp() override {
    if (!Stack.Missing.isEmpty())
      GTEST_SKIP() << Stack.Missing.toStdString();
    ASSERT_TRUE(Stack.Failed.isEmpty()) << Stack.Failed.toStdString();
    Server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    ASSERT_TRUE(Server.waitForStarted()) << "Xvfb does not start";
    while (!Server.canReadLine())
      ASSERT_TRUE(Server.waitForReadyRead(StartingTime)) << "Xvfb names no display";
    qputenv("DISPLAY", ":" + Server.readLine().trimmed());
    for (const char *variable : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
      qputenv(variable, Stack.Environment.value(variable).toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_ACCESSIBILITY", "1");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

    App = std::make_unique<TApplication>(Argc, Argv);
    StartUp();
    ConfuseForm->Timer1->setEnabled(false);
    ConfuseForm->Timer2->setEnabled(false);
    ConfuseForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ConfuseForm));
    ASSERT_TRUE(Eventually([] { return QAccessible::isActive(); }))
        << "the accessibility bridge never came up";
    Told.clear();
    QAccessible::installUpdateHandler(Tell);
  }

  void TearDown() override {
    QAccessible::installUpdateHandler(nullptr);
    App.reset();
    End(Server);
  }

  static long Count(TLabel *label, QAccessible::Event type) {
    return std::count(Told.begin(), Told.end(), Event(label, type));
  }

  AccessibilityBus Stack;
  QProcess Server;
  std::unique_ptr<TApplication> App;
  int Argc = 1;
  char Arg0[9] = "zandoril";
  char *Argv[2] = {Arg0, nullptr};
};

// Once each way, and nothing for the labels that stay as they were.
TEST_F(ToldOverTheBridge, LabelsVanishAndAppearWithTheResultScreen) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  for (TLabel *label : {ConfuseForm->Label3, ConfuseForm->Label1, ConfuseForm->Label2}) {
    EXPECT_EQ(Count(label, QAccessible::ObjectHide), 1) << label->objectName().toStdString();
    EXPECT_EQ(Count(label, QAccessible::ObjectShow), 0) << label->objectName().toStdString();
  }
  for (TLabel *label :
       {ConfuseForm->Label4, ConfuseForm->Label5, ConfuseForm->Label6, ConfuseForm->Label7}) {
    EXPECT_EQ(Count(label, QAccessible::ObjectShow), 1) << label->objectName().toStdString();
    EXPECT_EQ(Count(label, QAccessible::ObjectHide), 0) << label->objectName().toStdString();
  }
  EXPECT_EQ(Told.size(), 7u);

  Told.clear();
  ConfuseForm->Replay();
  for (TLabel *label : {ConfuseForm->Label3, ConfuseForm->Label1, ConfuseForm->Label2})
    EXPECT_EQ(Count(label, QAccessible::ObjectShow), 1) << label->objectName().toStdString();
  for (TLabel *label :
       {ConfuseForm->Label4, ConfuseForm->Label5, ConfuseForm->Label6, ConfuseForm->Label7})
    EXPECT_EQ(Count(label, QAccessible::ObjectHide), 1) << label->objectName().toStdString();
  EXPECT_EQ(Told.size(), 7u);
}

} // namespace
