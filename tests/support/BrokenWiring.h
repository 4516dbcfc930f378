// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>
#include <QtGlobal>

#include <cstring>

// Qt reports a connection it cannot make (a renamed slot, a signal that does
// not exist) only as a warning in this category, and goes on unwired.
inline bool IsBrokenWiring(QtMsgType type, const QMessageLogContext &context) {
  return type != QtDebugMsg && type != QtInfoMsg && context.category &&
         std::strcmp(context.category, "qt.core.qobject.connect") == 0;
}
