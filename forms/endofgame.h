// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui_endofgame.h"
#include "vcl/TForm.h"

// Opened from the result screen: play again, or end the program.
class TEndForm : public TForm, public Ui::TEndForm {
  Q_OBJECT

public slots:
  void Button1Click();
  void Button2Click();
};

extern TEndForm *EndForm;
