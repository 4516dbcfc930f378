#include "vcl/TButton.h"

TButton::TButton(QWidget *parent) : TControlOf<QPushButton>(parent) {
  setAutoDefault(true);
}

void TButton::setEnabled(bool enabled) {
  if (!enabled && window()->focusWidget() == this)
    window()->setFocus();
  QPushButton::setEnabled(enabled);
}
