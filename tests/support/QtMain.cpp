// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "BrokenWiring.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

QtMessageHandler Previous = nullptr;

// A broken connection fails the test that made it; every message still goes
// where it went before.
void FailOnBrokenWiring(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (IsBrokenWiring(type, context))
    ADD_FAILURE() << "broken wiring: " << message.toStdString();
  if (Previous)
    Previous(type, context, message);
}

} // namespace

// Widget tests run headless unless a display was chosen, so the same binary
// also runs under Xvfb.
int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  Previous = qInstallMessageHandler(FailOnBrokenWiring);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
