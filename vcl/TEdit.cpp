#include "vcl/TEdit.h"

TEdit::TEdit(QWidget *parent) : TControlOf<QLineEdit>(parent) {
  BackgroundRole = QPalette::Base;
  Color = clWindow;
}
