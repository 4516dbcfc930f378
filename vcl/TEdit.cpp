#include "vcl/TEdit.h"

TEdit::TEdit(QWidget *parent) : TControlOf<QLineEdit>(parent) {
  BackgroundRole = QPalette::Base;
  Color = clWindow;
}

// A box lays out its text in a new font only once it is on screen: a hidden
// box, or one whose window has not opened yet, would load a font that
// nothing shows, maybe for the whole run.
void TEdit::changeEvent(QEvent *event) {
  if (event->type() == QEvent::FontChange && !isVisible()) {
    FontWaiting = true;
    QWidget::changeEvent(event);
    return;
  }
  TControlOf<QLineEdit>::changeEvent(event);
}

void TEdit::showEvent(QShowEvent *event) {
  if (FontWaiting) {
    FontWaiting = false;
    QEvent fontChange(QEvent::FontChange);
    TControlOf<QLineEdit>::changeEvent(&fontChange);
  }
  TControlOf<QLineEdit>::showEvent(event);
}
