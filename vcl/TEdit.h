// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QLineEdit>

// A one-line text box; its colour is the colour of the field behind the text.
class TEdit : public TControlOf<QLineEdit> {
  Q_OBJECT
public:
  explicit TEdit(QWidget *parent = nullptr);

  // A box given a colour of its own, a swatch say, also tells a screen
  // reader which colour it is; one in the desktop's colour tells nothing.
  void setColor(TColor color);

protected:
  void changeEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  bool FontWaiting = false; // the text is not laid out in the current font yet
};
