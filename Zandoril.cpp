// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "CommandLine.h"
#include "forms/StartUp.h"
#include "vcl/TApplication.h"

int main(int argc, char *argv[]) {
  if (const std::optional<int> status = ReadCommandLine(argc, argv))
    return *status;
  if (!TApplication::CanOpenWindows(argc, argv))
    return 1;
  TApplication::SendFramesThroughSocket();
  TApplication app(argc, argv);
  if (!app.HasScreen())
    return 1;
  try {
    StartUp();
    Application->Run();
  } catch (const Exception &e) {
    Application->ShowException(e);
  }
  return 0;
}
