// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QPlainTextEdit>

// Several lines of text, wrapped at the box's width. The lines it holds are
// drawn just close enough together to fit the box, as they did in the font
// the forms were designed with.
class TMemo : public TControlOf<QPlainTextEdit> {
  Q_OBJECT
public:
  explicit TMemo(QWidget *parent = nullptr);

protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void FitLines();
};
