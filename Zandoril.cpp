// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "forms/StartUp.h"
#include "vcl/TApplication.h"

int main(int argc, char *argv[]) {
  if (!TApplication::CanOpenWindows(argc, argv))
    return 1;
  TApplication::SendFramesThroughSocket();
  TApplication app(argc, argv);
  try {
    StartUp();
    Application->Run();
  } catch (const Exception &e) {
    Application->ShowException(e);
  }
  return 0;
}
