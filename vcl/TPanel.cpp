#include "vcl/TPanel.h"

TPanel::TPanel(QWidget *parent) : TControlOf<QFrame>(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
}
