// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui_about.h"
#include "vcl/TForm.h"

// A window the main window shows modally; its button only closes it.
class TAboutForm : public TForm, public Ui::TAboutForm {
  Q_OBJECT

public slots:
  void Button1Click() { Close(); }
};

extern TAboutForm *AboutForm;
