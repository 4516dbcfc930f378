// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// The backstop of every step that closes a modal window in a test: a window
// the step left open, through a broken button say, fails the test and is
// hidden, which ends its modal loop instead of waiting out the test timeout.
inline void ExpectClosed(const QPointer<QWidget> &window, const std::string &step) {
  if (!window)
    return;
  EXPECT_TRUE(window->isHidden()) << step << " left " << window->objectName().toStdString()
                                  << " open";
  if (window->isVisible())
    window->hide();
}
