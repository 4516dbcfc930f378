#include "vcl/TMemo.h"

TMemo::TMemo(QWidget *parent) : TControlOf<QPlainTextEdit>(parent) {
  BackgroundRole = QPalette::Base;
  Color = clWindow;
}
