// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TMemo.h"

TMemo::TMemo(QWidget *parent) : TControlOf<QPlainTextEdit>(parent) {
  BackgroundRole = QPalette::Base;
  Color = clWindow;
  // A memo has no scroll bars unless its form description asks for them, and
  // none does: the text wraps at the memo's full width.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
