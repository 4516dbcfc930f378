// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Starts the real game on an X display and plays it through xdotool, as a
// player would: the window appears, a shot flies, F1 opens the help window,
// its close box closes it, and Ctrl+Q ends the program cleanly.
#include "RealWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

// What a window manager sends when the close box is clicked. Returns once
// the X server has handled it: a request still queued when the connection
// closes can be lost.
void PressCloseBox(WId window) {
  xcb_connection_t *c = xcb_connect(nullptr, nullptr);
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> hangUp(c, xcb_disconnect);
  ASSERT_EQ(xcb_connection_has_error(c), 0) << "no connection to the X server";
  auto atom = [c](const char *name) -> xcb_atom_t {
    const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void *)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  };
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = xcb_window_t(window);
  event.type = atom("WM_PROTOCOLS");
  event.data.data32[0] = atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  ASSERT_NE(event.type, xcb_atom_t(XCB_ATOM_NONE)) << "no atom WM_PROTOCOLS";
  ASSERT_NE(event.data.data32[0], xcb_atom_t(XCB_ATOM_NONE)) << "no atom WM_DELETE_WINDOW";
  // Checking the request waits for the server's answer.
  const std::unique_ptr<xcb_generic_error_t, void (*)(void *)> error(
      xcb_request_check(c,
                        xcb_send_event_checked(c, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char *>(&event))),
      free);
  EXPECT_EQ(error, nullptr) << "X error " << int(error->error_code) << " on sending the close";
  EXPECT_EQ(xcb_connection_has_error(c), 0) << "the X connection broke";
}

// Leftmost column of red along a row of the window's picture, if any.
std::optional<int> RedAt(WId window, int row) {
  const QImage image = Grab(window);
  for (int x = 0; x < image.width(); ++x) {
    const QColor c = image.pixelColor(x, row);
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
      return x;
  }
  return std::nullopt;
}

} // namespace

TEST(Smoke, TheGamePlaysAndQuitsCleanly) {
  int argc = 1;
  char name[] = "smoke";
  char *argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  QProcess game;
  game.start(ZANDORIL_BINARY, {});
  ASSERT_TRUE(game.waitForStarted());

  const auto main = FindWindow("Shoot the squares!");
  ASSERT_TRUE(main) << "the main window never appeared";
  const QRect frame = Geometry(*main);
  EXPECT_EQ(frame.width(), 825);
  // The client area of 574 rows lies below the menu bar.
  const int menu = frame.height() - 574;
  ASSERT_GT(menu, 0);

  // The right panel's button sends the ball from the left edge rightwards
  // along the middle line.
  Xdotool({"mousemove", QString::number(frame.x() + 710 + 57),
           QString::number(frame.y() + menu + 292), "click", "1"});
  const int line = menu + 271 + 15;
  std::optional<int> first;
  for (int i = 0; i < 50 && !first; ++i) {
    QTest::qWait(20);
    first = RedAt(*main, line);
  }
  ASSERT_TRUE(first) << "no ball came into view";
  QTest::qWait(200);
  const auto later = RedAt(*main, line);
  ASSERT_TRUE(later);
  EXPECT_GT(*later, *first);

  // Keys reach a window only while it has the focus; no window manager
  // gives it here.
  Xdotool({"windowfocus", "--sync", QString::number(*main)});
  Xdotool({"key", "F1"});
  const auto help = FindWindow("How to play Zandoril");
  ASSERT_TRUE(help) << "F1 opened no help window";
  const auto helpOpen = [] {
    return !Xdotool({"search", "--onlyvisible", "--name", "^How to play"}).isEmpty();
  };
  const auto closed = [&] {
    for (int i = 0; i < 50; ++i) {
      if (!helpOpen())
        return true;
      QTest::qWait(100);
    }
    return false;
  };
  // A close request that comes while the window is still being shown can go
  // unseen, so a player presses once more.
  int presses = 0;
  do {
    ASSERT_NO_FATAL_FAILURE(PressCloseBox(*help));
    ++presses;
  } while (!closed() && presses < 2);
  RecordProperty("CloseBoxPresses", presses);
  EXPECT_FALSE(helpOpen()) << "the close box did not close the help window";

  Xdotool({"windowfocus", "--sync", QString::number(*main)});
  Xdotool({"key", "ctrl+q"});
  ASSERT_TRUE(game.waitForFinished(10000)) << "Ctrl+Q did not end the game";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  const std::string errors = game.readAllStandardError().toStdString();
  EXPECT_EQ(game.exitCode(), 0) << errors;
  // Qt reports a connection it cannot make only here.
  EXPECT_EQ(errors.find("qt.core.qobject.connect"), std::string::npos) << errors;
}
