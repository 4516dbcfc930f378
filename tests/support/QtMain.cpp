#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// Widget tests run headless unless a display was chosen, so the same binary
// also runs under Xvfb.
int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
