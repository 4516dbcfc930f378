// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TColor.h"

#include <QObject>

// The colour picker: Qt's own dialog, the same on every desktop.
class TColorDialog : public QObject {
  Q_OBJECT
public:
  explicit TColorDialog(QObject *parent = nullptr) : QObject(parent) {}

  TColor color() const { return Color; }

  // Shows the picker modally with color() preselected. Returns whether the
  // user confirmed; only then does color() change.
  bool Execute();

private:
  TColor Color = clBlack;
};
