// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QLabel>

// A line of text that sizes itself to the text, but never beyond the box
// its form description gave it. It leaves its background to the parent,
// whose colour it then shows, so an empty label covers nothing.
class TLabel : public TControlOf<QLabel> {
  Q_OBJECT
public:
  explicit TLabel(QWidget *parent = nullptr);
  // Has screen readers told of labels; the application does it as it starts.
  static void Describe();

  void setText(const QString &text);

  // Whether a player can read the label: not when its text has the colour
  // of what lies behind it.
  bool Legible() const;

  // Called as its form is loaded: polished while the form was built, the
  // label fits its text now; otherwise it does as it is polished.
  void Loaded();

protected:
  void changeEvent(QEvent *event) override;
  bool event(QEvent *event) override;

private:
  void FitText();
  void TellLegibility();

  bool WasLegible = true;
  bool Fitting = false; // while it sets the font it has fitted
  QSize Designed;       // the box it had before it first fitted its text: the form description's
};
