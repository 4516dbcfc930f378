// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TColor.h"

#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QWidget>

// Font settings as the form descriptions give them. A negative height is the
// character height in pixels; parts not set follow the parent's font.
inline int PixelSize(int height) {
  return height < 0 ? -height : height;
}
// A family with a stand-in is asked for by the stand-in's name: asked for by
// its own, Qt first searches the whole font database for the missing family.
inline void SetFontName(QWidget *w, const QString &name) {
  QFont f = w->font();
  f.setFamily(QFont::substitute(name));
  w->setFont(f);
}
inline void SetFontHeight(QWidget *w, int height) {
  QFont f = w->font();
  f.setPixelSize(PixelSize(height));
  w->setFont(f);
}
inline void SetFontColor(QPalette &p, TColor color) {
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(role, ToQColor(color));
}
inline void SetFontColor(QWidget *w, TColor color) {
  QPalette p = w->palette();
  SetFontColor(p, color);
  w->setPalette(p);
}

// Behaviour shared by the windowed controls: a background colour, the font
// settings, and docking to an edge of the parent.
template <class QtBase> class TControlOf : public QtBase {
public:
  enum TAlign { alNone, alLeft, alRight, alClient };

  explicit TControlOf(QWidget *parent = nullptr) : QtBase(parent) {}

  TColor color() const { return Color; }
  void setColor(TColor color) {
    Color = color;
    QPalette p = this->palette();
    p.setColor(BackgroundRole, ToQColor(color));
    this->setPalette(p);
    if (LookingAsItIs)
      Kept.setColor(BackgroundRole, ToQColor(color));
    if (BackgroundRole == QPalette::Window)
      this->setAutoFillBackground(true);
  }

  // The control's own Enabled. Qt disables the controls inside a disabled
  // parent too, which blocks their input as it should, but also greys them;
  // a disabled panel's controls keep their look, and only a control disabled
  // itself looks disabled. Qt tells a control nothing when its own setting
  // changes inside a disabled parent, hence the check here as well.
  //
  // Disabling a panel that holds the focus hands the focus to the window
  // first: Qt would only clear it, and the window, activated again, would
  // give it to the first control in tab order.
  void setEnabled(bool enabled) {
    if (!enabled && HoldsFocus())
      this->window()->setFocus();
    QtBase::setEnabled(enabled);
    KeepLook();
  }

  // The font parts of a form description are gathered into one font, set
  // when the control is polished: set part by part, each step would measure
  // the text in a font that nothing shows. Once polished, a part takes
  // effect at once.
  void setFontHeight(int height) {
    FontParts.setPixelSize(PixelSize(height));
    ApplyFontParts();
  }
  void setFontBold(bool bold) {
    FontParts.setBold(bold);
    ApplyFontParts();
  }
  void setFontColor(TColor color) {
    SetFontColor(this, color);
    if (LookingAsItIs)
      SetFontColor(Kept, color);
  }

  void setAlign(TAlign align) {
    Align = align;
    if (QWidget *parent = this->parentWidget()) {
      parent->installEventFilter(this);
      Dock(parent->size());
    }
  }

protected:
  // Text boxes paint their colour as Base and start as clWindow.
  QPalette::ColorRole BackgroundRole = QPalette::Window;
  TColor Color = clBtnFace;

  bool event(QEvent *event) override {
    if (event->type() == QEvent::Polish && FontParts.resolveMask() != 0)
      this->setFont(FontParts);
    // Hidden, alone or with its panel, the control leaves the focus with the
    // window, active or not: Qt would pass it on to the next control in tab
    // order, or leave it on the hidden one for the next activation to pass on.
    // A window minimised hides nothing of its own.
    if (event->type() == QEvent::Hide && !event->spontaneous() && HoldsFocus())
      this->window()->setFocus();
    return QtBase::event(event);
  }

  // Qt moves the focus on through this virtual while it disables the
  // focused control, however setEnabled or setDisabled is reached, through
  // a QWidget * too; a key meant for the control then goes nowhere. A Tab
  // moves on as usual: its control is enabled.
  bool focusNextPrevChild(bool next) override {
    if (!this->isEnabled() && this->window()->focusWidget() == this) {
      this->window()->setFocus();
      return true;
    }
    return QtBase::focusNextPrevChild(next);
  }

  void changeEvent(QEvent *event) override {
    if (event->type() == QEvent::EnabledChange)
      KeepLook();
    QtBase::changeEvent(event);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == this->parentWidget() && event->type() == QEvent::Resize)
      Dock(this->parentWidget()->size());
    return QtBase::eventFilter(watched, event);
  }

private:
  bool HoldsFocus() const {
    const QWidget *focus = this->window()->focusWidget();
    return focus && (focus == this || this->isAncestorOf(focus));
  }

  // Disabled through its parent, the control paints its disabled state in
  // its normal colours; the palette it had is kept to go back to.
  void KeepLook() {
    const bool asItIs = !this->isEnabled() && !this->testAttribute(Qt::WA_ForceDisabled);
    if (asItIs == LookingAsItIs)
      return;
    LookingAsItIs = asItIs;
    if (asItIs) {
      Kept = this->palette();
      QPalette p = Kept;
      for (int role = 0; role < QPalette::NColorRoles; ++role)
        p.setBrush(QPalette::Disabled, QPalette::ColorRole(role),
                   Kept.brush(QPalette::Active, QPalette::ColorRole(role)));
      this->setPalette(p);
    } else {
      this->setPalette(Kept);
    }
  }

  void ApplyFontParts() {
    if (this->testAttribute(Qt::WA_WState_Polished))
      this->setFont(FontParts);
  }

  void Dock(QSize area) {
    switch (Align) {
    case alNone:
      return;
    case alLeft:
      this->setGeometry(0, 0, this->width(), area.height());
      return;
    case alRight:
      this->setGeometry(area.width() - this->width(), 0, this->width(), area.height());
      return;
    case alClient:
      this->setGeometry(0, 0, area.width(), area.height());
      return;
    }
  }

  TAlign Align = alNone;
  bool LookingAsItIs = false;
  QPalette Kept;   // while LookingAsItIs
  QFont FontParts; // only the parts set are the control's own; the rest follows the parent
};
