// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

// Raises OnTimer every interval while it is enabled; an interval of 0 stops
// it as disabling does. Enabling a disabled timer starts a new interval;
// enabling an enabled one changes nothing.
class TTimer : public QObject {
  Q_OBJECT
public:
  explicit TTimer(QObject *parent = nullptr);

  bool isEnabled() const { return Enabled; }
  void setEnabled(bool enabled);
  int interval() const { return Interval; }
  void setInterval(int milliseconds);

signals:
  void OnTimer();

protected:
  void timerEvent(QTimerEvent *event) override;

private:
  void Update();

  bool Enabled = true;
  int Interval = 1000;
  int TimerId = 0;
};
