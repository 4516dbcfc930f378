// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// When the playfield moves and the clock counts: the timers' wiring, and a
// finished game that stays still however Pause, New Game and Replay meet it.
#include "WindowsFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/Clock.h"
#include "tests/support/Courses.h"
#include "tests/support/QtPrinting.h"

#include <functional>
#include <string>
#include <tuple>

namespace {

// Timer1, Timer2 and the Pause mark.
using Motion = std::tuple<bool, bool, bool>;
Motion MotionNow() {
  return {ConfuseForm->Timer1->isEnabled(), ConfuseForm->Timer2->isEnabled(),
          ConfuseForm->Pause->isChecked()};
}

// Everything on the playfield that the motion could change.
using Picture = std::tuple<QPoint, QPoint, QPoint, QPoint, bool, bool, QString, QString>;
Picture PictureNow() {
  return {ConfuseForm->Bullet->pos(),      ConfuseForm->Bullet2->pos(),
          ConfuseForm->TargetCube->pos(),  ConfuseForm->Target2Cube->pos(),
          ConfuseForm->Bullet->isHidden(), ConfuseForm->Bullet2->isHidden(),
          ConfuseForm->MissedBox->text(),  ConfuseForm->TimeBox->text()};
}

class MotionTest : public WindowsFixture {
protected:
  // The running game as start-up leaves it, both timers on, ready for keys.
  // Only Pass delivers their ticks: a real one, let in by a loaded machine
  // between two of Pass's, would change the course of the game.
  void Run() {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (TTimer *timer : {ConfuseForm->Timer1, ConfuseForm->Timer2}) {
      timer->setInterval(0);
      timer->setEnabled(true);
    }
    ASSERT_NO_FATAL_FAILURE(Activate());
  }

  // Shortcuts fire only in the active window.
  static void Activate() {
    ConfuseForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ConfuseForm));
  }

  // Lets time pass as the timers would deliver it, each while it is enabled.
  void Pass(int ms) {
    Time.Pass(
        ms,
        [] {
          if (ConfuseForm->Timer2->isEnabled())
            emit ConfuseForm->Timer2->OnTimer();
        },
        [] {
          if (ConfuseForm->Timer1->isEnabled())
            emit ConfuseForm->Timer1->OnTimer();
        });
  }

  // Plays one ball at a time up to the last hit, then fires both, so that the
  // game ends with the other ball still in flight; afterTick looks on.
  void FinishWithABallInFlight(const std::function<void(int step)> &afterTick = [](int) {}) {
    for (int step = 0; step < 200000 && ConfuseForm->TheEnd->isHidden(); ++step) {
      const game::PlayState &s = ConfuseForm->State();
      const bool last = s.Hits + s.Hits2 == 19;
      if (ConfuseForm->Bullet->isHidden() && ConfuseForm->Bullet2->isHidden()) {
        if (last || step % 2 == 0)
          ConfuseForm->FireButton->click();
        if (last || step % 2 == 1)
          ConfuseForm->Fire2Button->click();
      }
      Pass(15);
      afterTick(step);
    }
    ASSERT_TRUE(ConfuseForm->TheEnd->isVisible());
    ASSERT_TRUE(ConfuseForm->Bullet->isVisible() || ConfuseForm->Bullet2->isVisible());
  }

  Clock Time;
};

// Each timer runs its handler through the form's wiring.
TEST_F(MotionTest, TimersAreWiredToTheMotionAndTheClock) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const QPoint square = ConfuseForm->TargetCube->pos();
  const int seconds = ConfuseForm->State().Seconds;
  emit ConfuseForm->Timer1->OnTimer();
  EXPECT_EQ(ConfuseForm->TargetCube->pos(), square + QPoint(0, 2));
  EXPECT_EQ(ConfuseForm->State().Seconds, seconds);
  emit ConfuseForm->Timer2->OnTimer();
  emit ConfuseForm->Timer2->OnTimer();
  EXPECT_EQ(ConfuseForm->State().Seconds, seconds + 2);
  EXPECT_EQ(ConfuseForm->TargetCube->pos(), square + QPoint(0, 2));
}

// Shapes repaint only what shows of their places, and a tick paints its own
// moves. Through a game played to its end the screen shows what the window
// paints afresh: at every 25th tick, where a place left unpainted would
// still show, and on the result screen.
TEST_F(MotionTest, TheScreenShowsWhatTheWindowPaintsAfreshThroughAGame) {
  ASSERT_NO_FATAL_FAILURE(Run());
  const auto differs = [] {
    const QImage screen = ConfuseForm->screen()->grabWindow(ConfuseForm->winId()).toImage();
    const QImage afresh = ConfuseForm->grab().toImage();
    return screen.convertToFormat(QImage::Format_RGB32) !=
           afresh.convertToFormat(QImage::Format_RGB32);
  };
  int looked = 0;
  int differing = 0;
  ASSERT_NO_FATAL_FAILURE(FinishWithABallInFlight([&](int step) {
    QCoreApplication::processEvents();
    if (step % 25 == 0) {
      ++looked;
      differing += differs();
    }
  }));
  EXPECT_EQ(differing, 0) << "of " << looked << " ticks looked at";
  EXPECT_FALSE(differs());
}

class AfterTheEnd : public MotionTest, public ::testing::WithParamInterface<Course> {
protected:
  void Do(Act act) {
    switch (act) {
    case Act::Pause:
      ASSERT_NO_FATAL_FAILURE(Activate());
      QTest::keyClick(ConfuseForm, Qt::Key_F3);
      return;
    case Act::NewGame:
      ASSERT_NO_FATAL_FAILURE(Activate());
      QTest::keyClick(ConfuseForm, Qt::Key_F2);
      return;
    case Act::Replay:
      WhenModal([](QWidget *) { QTest::mouseClick(EndForm->Button1, Qt::LeftButton); });
      QTest::mouseClick(ConfuseForm->TheEnd, Qt::LeftButton);
      return;
    case Act::OpenDialog:
    case Act::CloseDialog:
      FAIL() << Name(act) << ": the result screen's courses open no dialog";
    }
  }
};

// The playfield moves only while the game is neither paused nor finished:
// Pause on the result screen stops and starts the clock alone, the figures
// stay as the end wrote them, and a new game replayed during a pause waits
// for the next Pause to start motion and clock together.
TEST_P(AfterTheEnd, MotionRunsOnlyWhileNeitherPausedNorFinished) {
  ASSERT_NO_FATAL_FAILURE(Run());
  ASSERT_NO_FATAL_FAILURE(FinishWithABallInFlight());
  ASSERT_EQ(MotionNow(), Motion(Off, On, Off));
  const QString missed = ConfuseForm->MissedBox->text();
  const QString took = ConfuseForm->TimeBox->text();
  // The player looks at the result for a while; the clock runs on.
  Pass(3000);

  for (const Step &step : GetParam().Steps) {
    SCOPED_TRACE(std::string("after ") + Name(step.What));
    ASSERT_NO_FATAL_FAILURE(Do(step.What));
    EXPECT_EQ(MotionNow(), Motion(step.Motion, step.Clock, step.Paused));
    const Picture before = PictureNow();
    const int seconds = ConfuseForm->State().Seconds;
    Pass(3000);
    if (step.Motion)
      EXPECT_NE(ConfuseForm->TargetCube->pos(), std::get<2>(before));
    else
      EXPECT_EQ(PictureNow(), before);
    if (step.Clock)
      EXPECT_GE(ConfuseForm->State().Seconds, seconds + 3);
    else
      EXPECT_EQ(ConfuseForm->State().Seconds, seconds);
    if (ConfuseForm->TheEnd->isVisible()) {
      EXPECT_EQ(ConfuseForm->MissedBox->text(), missed);
      EXPECT_EQ(ConfuseForm->TimeBox->text(), took);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motion, AfterTheEnd, ::testing::ValuesIn(ResultScreenCourses),
                         CaseName<Course>);

} // namespace
