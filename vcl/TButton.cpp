#include "vcl/TButton.h"

#include <QApplication>

TButton::TButton(QWidget *parent) : TControlOf<QPushButton>(parent) {
  setAutoDefault(true);
  // A button keeps the desktop's face whatever colour its parent takes, and
  // so the style's cached pictures of it stay valid.
  QPalette own = QApplication::palette(this);
  own.setResolveMask(~QPalette::ResolveMask(0));
  setPalette(own);
}

bool TButton::focusNextPrevChild(bool next) {
  // A disabled button takes no Tab: this is Qt disabling the focused one.
  if (!isEnabled() && window()->focusWidget() == this) {
    window()->setFocus();
    return true;
  }
  return QPushButton::focusNextPrevChild(next);
}
