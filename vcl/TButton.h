// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QPalette>
#include <QPushButton>

#include <vector>

// A push button that Space and Enter both press when it has the focus.
class TButton : public TControlOf<QPushButton> {
  Q_OBJECT
public:
  explicit TButton(QWidget *parent = nullptr);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  // The first few palettes painted with, one object for each look: the
  // style keys its cached pictures by the palette object.
  std::vector<QPalette> Painted;
};
