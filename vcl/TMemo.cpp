// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TMemo.h"

#include "vcl/TextFit.h"

#include <QStringList>

TMemo::TMemo(QWidget *parent) : TControlOf<QPlainTextEdit>(parent) {
  BackgroundRole = QPalette::Base;
  Color = clWindow;
  // A memo has no scroll bars unless its form description asks for them, and
  // none does: the text wraps at the memo's full width.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Measured only on screen: a hidden memo would load a font nothing shows.
void TMemo::showEvent(QShowEvent *event) {
  FitLines();
  TControlOf<QPlainTextEdit>::showEvent(event);
}

void TMemo::resizeEvent(QResizeEvent *event) {
  TControlOf<QPlainTextEdit>::resizeEvent(event);
  if (isVisible())
    FitLines();
}

// Spaces at the end of a line hang past the edge and never wrap it.
void TMemo::FitLines() {
  QStringList lines = toPlainText().split('\n');
  for (QString &line : lines)
    while (line.endsWith(' '))
      line.chop(1);
  const qreal width = viewport()->width() - 2 * document()->documentMargin();
  const QFont fitted = Fitted(font(), lines, width);
  if (fitted.letterSpacing() != font().letterSpacing())
    setFont(fitted);
}
