// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QPlainTextEdit>

// Several lines of text, wrapped at the box's width.
class TMemo : public TControlOf<QPlainTextEdit> {
  Q_OBJECT
public:
  explicit TMemo(QWidget *parent = nullptr);
};
