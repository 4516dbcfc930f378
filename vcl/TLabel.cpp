// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TLabel.h"

TLabel::TLabel(QWidget *parent) : TControlOf<QLabel>(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setText(const QString &text) {
  QLabel::setText(text);
  FitText();
}

// Until the label is first polished its font may still be on the way to its
// final form; measuring each step would load fonts that nothing keeps.
void TLabel::changeEvent(QEvent *event) {
  TControlOf<QLabel>::changeEvent(event);
  if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_WState_Polished))
    FitText();
}

bool TLabel::event(QEvent *event) {
  const bool done = TControlOf<QLabel>::event(event);
  if (event->type() == QEvent::Polish)
    FitText();
  return done;
}

void TLabel::FitText() {
  resize(sizeHint());
}
