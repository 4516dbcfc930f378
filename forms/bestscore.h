// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui_bestscore.h"
#include "vcl/TForm.h"

// A place for best scores; none are recorded yet.
class TBestForm : public TForm, public Ui::TBestForm {
  Q_OBJECT

public slots:
  void OKButtonClick() { Close(); }
};

extern TBestForm *BestForm;
