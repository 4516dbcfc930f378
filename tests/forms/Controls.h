// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TGraphicControl.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include <vector>

// A control of a window, windowed or graphic, as the tests look at it: a
// widget, or a graphic control such as a shape, which is drawn on its
// parent with the parent's font and colours and takes input as the parent
// does.
class Control {
public:
  explicit Control(QObject *object = nullptr) : Object(object) {}

  // The control of that name anywhere in the window, or none.
  static Control Named(const QWidget *window, const QString &name) {
    for (QObject *found : window->findChildren<QObject *>(name))
      if (Control c(found); c)
        return c;
    return Control();
  }
  // Every control inside the widget, at any depth.
  static std::vector<Control> Within(const QWidget *widget) {
    std::vector<Control> all;
    for (QObject *found : widget->findChildren<QObject *>())
      if (Control c(found); c)
        all.push_back(c);
    return all;
  }

  explicit operator bool() const { return Widget() || Graphic(); }
  QObject *Object;
  QWidget *Widget() const { return qobject_cast<QWidget *>(Object); }
  TGraphicControl *Graphic() const { return qobject_cast<TGraphicControl *>(Object); }

  // What both kinds have by the same name.
  template <class F> auto Visit(F f) const {
    if (TGraphicControl *graphic = Graphic())
      return f(graphic);
    return f(Widget());
  }

  QWidget *Parent() const {
    return Visit([](auto *c) { return c->parentWidget(); });
  }
  QRect Geometry() const {
    return Visit([](auto *c) { return c->geometry(); });
  }
  bool Hidden() const {
    return Visit([](auto *c) { return c->isHidden(); });
  }
  // The control's box in the coordinates of a widget it lies in.
  QRect In(const QWidget *ancestor) const {
    return Visit([ancestor](auto *c) { return QRect(c->mapTo(ancestor, QPoint()), c->size()); });
  }
  QFont Font() const { return Drawn()->font(); }
  QPalette Palette() const { return Drawn()->palette(); }
  bool Enabled() const { return Drawn()->isEnabled(); }
  // Whether the control is the widget given or lies inside it.
  bool Inside(const QObject *ancestor) const {
    for (const QObject *o = Object; o; o = o->parent())
      if (o == ancestor)
        return true;
    return false;
  }

private:
  // The widget the control is drawn as or on.
  QWidget *Drawn() const { return Graphic() ? Graphic()->parentWidget() : Widget(); }
};
