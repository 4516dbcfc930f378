#include "vcl/TLabel.h"

TLabel::TLabel(QWidget *parent) : TControlOf<QLabel>(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setText(const QString &text) {
  QLabel::setText(text);
  FitText();
}

void TLabel::changeEvent(QEvent *event) {
  TControlOf<QLabel>::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    FitText();
}

void TLabel::FitText() {
  resize(sizeHint());
}
