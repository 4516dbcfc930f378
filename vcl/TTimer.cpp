// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TTimer.h"

#include <QTimerEvent>

// Enabled from the start, as every timer of the forms is.
TTimer::TTimer(QObject *parent) : QObject(parent) {
  Update();
}

void TTimer::setEnabled(bool enabled) {
  if (Enabled != enabled) {
    Enabled = enabled;
    Update();
  }
}

void TTimer::setInterval(int milliseconds) {
  if (Interval != milliseconds) {
    Interval = milliseconds;
    // Update leaves a running timer alone, so the old one must go first for the new interval to
    // take hold.
    if (TimerId != 0) {
      killTimer(TimerId);
      TimerId = 0;
    }
    Update();
  }
}

void TTimer::timerEvent(QTimerEvent *event) {
  if (event->timerId() == TimerId)
    emit OnTimer();
}

// TimerId is 0 while no timer runs, so a repeated call neither starts a second nor kills one
// twice; a negative interval stops it too.
void TTimer::Update() {
  const bool run = Enabled && Interval > 0;
  if (run && TimerId == 0) {
    TimerId = startTimer(Interval, Qt::PreciseTimer);
  } else if (!run && TimerId != 0) {
    killTimer(TimerId);
    TimerId = 0;
  }
}
