// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// A virtual X screen of a chosen size with a window manager, openbox unless
// told otherwise, on a session of its own, started for one test and ended
// with it, and what the window manager and the game's windows say about
// themselves there.

#include "Eventually.h"
#include "PrivateSession.h"

#include <QByteArray>
#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

// A window manager as it is started: the program and its arguments.
struct WindowManager {
  QString Program;
  QStringList Arguments;
};

const WindowManager OpenboxManager{"openbox", {"--sm-disable"}};

class XDesktop {
public:
  // Starts Xvfb and the window manager and points DISPLAY and the session of
  // this process, and so of every program it starts, at the new screen.
  explicit XDesktop(QSize screen, const WindowManager &manager = OpenboxManager) {
    if (!Session.Ready())
      return;
    Session.Enter();
    // Xvfb picks a free display itself and writes its number to the fd given.
    Server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                          QString("%1x%2x24").arg(screen.width()).arg(screen.height())});
    if (!Server.waitForStarted() ||
        !Eventually([this] { return Server.canReadLine(); }, StartingTime))
      return;
    const QByteArray number = Server.readLine().trimmed();
    qputenv("DISPLAY", ":" + number);
    Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection))
      return;
    Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    Manager.setProcessChannelMode(QProcess::MergedChannels);
    Manager.start(manager.Program, manager.Arguments);
    Managed = Manager.waitForStarted() &&
              Eventually([this] { return !Cardinals(Root, "_NET_SUPPORTING_WM_CHECK").empty(); },
                         StartingTime);
  }

  ~XDesktop() {
    if (Connection)
      xcb_disconnect(Connection);
    End(Manager);
    End(Server);
  }

  XDesktop(const XDesktop &) = delete;
  XDesktop &operator=(const XDesktop &) = delete;

  // The screen is up and the window manager manages it.
  bool Ready() const { return Managed; }

  // What the window manager said, for a test that finds it did not start.
  QString ManagerOutput() { return QString::fromLocal8Bit(Manager.readAll()); }

  const PrivateSession &Own() const { return Session; }

  // The part of the screen that windows are given, as openbox reports it.
  QRect WorkArea() const {
    const std::vector<uint32_t> area = Cardinals(Root, "_NET_WORKAREA");
    return area.size() < 4 ? QRect()
                           : QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
  }

  // The owner the window manager keeps this window with, 0 for none.
  WId TransientFor(WId window) const {
    const std::vector<uint32_t> owner = Values(window, Atom("WM_TRANSIENT_FOR"), XCB_ATOM_WINDOW);
    return owner.empty() ? 0 : owner.front();
  }

  QStringList WindowTypes(WId window) const { return AtomNames(window, "_NET_WM_WINDOW_TYPE"); }

  // The window's state as the window manager keeps it: modal, focused, ...
  QStringList States(WId window) const { return AtomNames(window, "_NET_WM_STATE"); }

  // WM_CLASS: the instance name, then the class.
  QStringList Class(WId window) const {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(Connection,
                               xcb_get_property(Connection, 0, xcb_window_t(window),
                                                XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64),
                               nullptr),
        free);
    if (!reply || reply->format != 8)
      return {};
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    QStringList names = QString::fromLatin1(value).split(QChar(0));
    if (!names.isEmpty() && names.back().isEmpty())
      names.removeLast();
    return names;
  }

  // The window without its frame, in screen coordinates.
  QRect Client(WId window) const {
    const auto id = xcb_window_t(window);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> size(
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, id), nullptr), free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> origin(
        xcb_translate_coordinates_reply(
            Connection, xcb_translate_coordinates(Connection, id, Root, 0, 0), nullptr),
        free);
    if (!size || !origin)
      return {};
    return {origin->dst_x, origin->dst_y, size->width, size->height};
  }

  // The window with the frame openbox draws around it, in screen coordinates;
  // empty until openbox has told the frame.
  QRect Frame(WId window) const {
    const std::vector<uint32_t> e = Cardinals(window, "_NET_FRAME_EXTENTS");
    if (e.size() < 4)
      return {};
    return Client(window).marginsAdded(QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])));
  }

  // Mapped and not minimised, with all its ancestors mapped too.
  bool Viewable(WId window) const {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
        xcb_get_window_attributes_reply(
            Connection, xcb_get_window_attributes(Connection, xcb_window_t(window)), nullptr),
        free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  // Minimised, as ICCCM records it on the window.
  bool Iconic(WId window) const {
    constexpr uint32_t IconicState = 3;
    const xcb_atom_t state = Atom("WM_STATE");
    const std::vector<uint32_t> values = Values(window, state, state);
    return !values.empty() && values.front() == IconicState;
  }

  // What the window shows now, read back from the X server.
  QImage Picture(WId window) const {
    const QSize size = Client(window).size();
    std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> reply(
        xcb_get_image_reply(Connection,
                            xcb_get_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                          xcb_window_t(window), 0, 0, size.width(), size.height(),
                                          ~0u),
                            nullptr),
        free);
    if (!reply || size.isEmpty())
      return {};
    return QImage(xcb_get_image_data(reply.get()), size.width(), size.height(),
                  QImage::Format_RGB32)
        .copy();
  }

private:
  xcb_atom_t Atom(const char *name) const {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 0, strlen(name), name),
                              nullptr),
        free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  }

  QString AtomName(xcb_atom_t atom) const {
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&free)> reply(
        xcb_get_atom_name_reply(Connection, xcb_get_atom_name(Connection, atom), nullptr), free);
    return reply ? QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                       xcb_get_atom_name_name_length(reply.get()))
                 : QString();
  }

  QStringList AtomNames(WId window, const char *property) const {
    QStringList names;
    for (uint32_t atom : Values(window, Atom(property), XCB_ATOM_ATOM))
      names << AtomName(atom);
    return names;
  }

  std::vector<uint32_t> Cardinals(WId window, const char *property) const {
    return Values(window, Atom(property), XCB_GET_PROPERTY_TYPE_ANY);
  }

  // The 32-bit values of a property of the given type.
  std::vector<uint32_t> Values(WId window, xcb_atom_t property, xcb_atom_t type) const {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(
            Connection,
            xcb_get_property(Connection, 0, xcb_window_t(window), property, type, 0, 64), nullptr),
        free);
    if (!reply || reply->format != 32)
      return {};
    const auto *begin = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {begin, begin + xcb_get_property_value_length(reply.get()) / 4};
  }

  PrivateSession Session;
  QProcess Server;
  QProcess Manager;
  xcb_connection_t *Connection = nullptr;
  xcb_window_t Root = 0;
  bool Managed = false;
};
