#pragma once

#include "vcl/TControl.h"

#include <QFrame>

// A raised panel holding other controls. Disabled, it passes no input to
// them, whatever their own state.
class TPanel : public TControlOf<QFrame> {
  Q_OBJECT
public:
  explicit TPanel(QWidget *parent = nullptr);
};
