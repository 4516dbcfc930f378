// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QFrame>

// A raised panel holding other controls. Disabled, it passes no input to
// them, whatever their own state.
class TPanel : public TControlOf<QFrame> {
  Q_OBJECT
public:
  explicit TPanel(QWidget *parent = nullptr);
};
