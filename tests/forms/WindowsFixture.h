// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/ChangeColorU.h"
#include "forms/StartUp.h"
#include "forms/ZandorilU.h"
#include "forms/about.h"
#include "forms/bestscore.h"
#include "forms/endofgame.h"
#include "forms/whattodo.h"
#include "tests/support/LeftOpen.h"
#include "vcl/TApplication.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A window through its global reference, which start-up sets; for tables.
template <auto &Reference> TForm *The() {
  return Reference;
}

// Plays the game shown to its end. One ball at a time, sides taking turns,
// so no tick counts two hits and a stuck square cannot stall the game.
inline void PlayToTheEnd() {
  bool right = true;
  for (int tick = 0; tick < 200000 && ConfuseForm->TheEnd->isHidden(); ++tick) {
    if (ConfuseForm->Bullet->isHidden() && ConfuseForm->Bullet2->isHidden()) {
      (right ? ConfuseForm->FireButton : ConfuseForm->Fire2Button)->click();
      right = !right;
    }
    ConfuseForm->Timer1Timer();
  }
  ASSERT_TRUE(ConfuseForm->TheEnd->isVisible());
}

// The whole program as start-up builds it: the application object and the
// six windows, fresh for every test. Start() shows the main window as Run
// does, without entering the event loop.
class WindowsFixture : public ::testing::Test {
protected:
  void SetUp() override {
    App = std::make_unique<TApplication>(Argc, Argv);
    StartUp();
  }
  void TearDown() override { App.reset(); }

  // Shows the main window with its timers stopped, so a test moves the game
  // by calling the tick itself.
  void Start() {
    ConfuseForm->Timer1->setEnabled(false);
    ConfuseForm->Timer2->setEnabled(false);
    ConfuseForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ConfuseForm));
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i)
      ConfuseForm->Timer1Timer();
  }

  // Runs action once the next modal window is up; action closes it, and the
  // caller's modal call returns. Arm it before opening the window.
  static void WhenModal(std::function<void(QWidget *)> action) {
    QTimer::singleShot(0, [action] {
      const QPointer<QWidget> modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      action(modal);
      ExpectClosed(modal, "the action");
    });
  }

  std::unique_ptr<TApplication> App;

private:
  int Argc = 1;
  char Arg0[9] = "zandoril";
  char *Argv[2] = {Arg0, nullptr};
};
