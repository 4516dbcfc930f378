// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// What a Wayland client says to its compositor and hears back, read from
// the log libwayland writes on standard error with WAYLAND_DEBUG=1: which
// windows it has, under which titles, which window each one is given to
// (xdg_toplevel.set_parent), its size, where the keyboard is and how often
// each window sends a new picture. Nothing else shows these from outside on
// every compositor. Lines that are not the protocol's are kept apart: they
// are what the client complains about.

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QSize>
#include <QString>

#include <optional>

class WaylandLog {
public:
  void Feed(const QByteArray &bytes) {
    Pending += bytes;
    for (qsizetype end = Pending.indexOf('\n'); end >= 0; end = Pending.indexOf('\n')) {
      Line(QString::fromUtf8(Pending.left(end)));
      Pending.remove(0, end + 1);
    }
  }

  bool Shows(const QString &title) const { return Find(title) != nullptr; }

  // The title of the window that the titled one is given to, empty for none.
  std::optional<QString> ParentOf(const QString &title) const {
    const Toplevel *window = Find(title);
    if (!window)
      return std::nullopt;
    const auto parent = Toplevels.find(window->Parent);
    return parent == Toplevels.end() ? QString() : parent->Title;
  }

  // The window geometry the client last set for the titled window.
  QSize Size(const QString &title) const {
    const Toplevel *window = Find(title);
    return window ? Geometries.value(window->XdgSurface) : QSize();
  }

  // The title of the window that has the keyboard, empty for none.
  QString Focused() const {
    for (const Toplevel &window : Toplevels)
      if (XdgSurfaces.value(window.XdgSurface) == Keyboard)
        return window.Title;
    return {};
  }

  // How many pictures the titled window has sent so far.
  int Commits(const QString &title) const {
    const Toplevel *window = Find(title);
    return window ? CommitCounts.value(XdgSurfaces.value(window->XdgSurface)) : 0;
  }

  // What the client wrote besides the protocol.
  QString Complaints() const { return Others; }

private:
  struct Toplevel {
    quint32 XdgSurface = 0;
    quint32 Parent = 0;
    QString Title;
  };

  const Toplevel *Find(const QString &title) const {
    for (const Toplevel &window : Toplevels)
      if (window.Title == title)
        return &window;
    return nullptr;
  }

  void Line(const QString &line) {
    // "[1234567.890]  -> xdg_toplevel@27.set_title("About")" or, for an
    // event, the same without the arrow.
    static const QRegularExpression message(
        R"(^\[ *\d+\.\d+\] +(?:-> )?(\w+)@(\d+)\.(\w+)\((.*)\)$)");
    const QRegularExpressionMatch m = message.match(line);
    if (!m.hasMatch()) {
      if (!line.isEmpty() && !line.contains(QRegularExpression(R"(^\[ *\d+\.\d+\] )")))
        Others += line + '\n';
      return;
    }
    const QString interface = m.captured(1);
    const quint32 id = m.captured(2).toUInt();
    const QString name = m.captured(3);
    const QString arguments = m.captured(4);
    static const QRegularExpression object(R"((\w+)@(\d+))");
    QList<quint32> objects;
    for (auto it = object.globalMatch(arguments); it.hasNext();)
      objects << it.next().captured(2).toUInt();

    if (interface == "xdg_wm_base" && name == "get_xdg_surface" && objects.size() == 2) {
      XdgSurfaces[objects[0]] = objects[1];
    } else if (interface == "xdg_surface" && name == "get_toplevel" && !objects.isEmpty()) {
      Toplevels[objects[0]] = {id, 0, {}};
    } else if (interface == "xdg_surface" && name == "set_window_geometry") {
      const QStringList numbers = arguments.split(", ");
      if (numbers.size() == 4)
        Geometries[id] = QSize(numbers[2].toInt(), numbers[3].toInt());
    } else if (interface == "xdg_toplevel" && name == "set_title") {
      if (Toplevels.contains(id))
        Toplevels[id].Title = arguments.mid(1, arguments.size() - 2);
    } else if (interface == "xdg_toplevel" && name == "set_parent") {
      if (Toplevels.contains(id))
        Toplevels[id].Parent = objects.value(0);
    } else if (interface == "xdg_toplevel" && name == "destroy") {
      Toplevels.remove(id);
    } else if (interface == "wl_keyboard" && name == "enter" && !objects.isEmpty()) {
      Keyboard = objects[0];
    } else if (interface == "wl_keyboard" && name == "leave") {
      Keyboard = 0;
    } else if (interface == "wl_surface" && name == "commit") {
      ++CommitCounts[id];
    }
  }

  QByteArray Pending;
  QString Others;
  QHash<quint32, quint32> XdgSurfaces; // xdg_surface to wl_surface
  QHash<quint32, Toplevel> Toplevels;
  QHash<quint32, QSize> Geometries; // by xdg_surface
  QHash<quint32, int> CommitCounts; // by wl_surface
  quint32 Keyboard = 0;
};
