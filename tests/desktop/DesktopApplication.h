// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>

// The event loop a desktop test waits in while the programs it started run.
// Qt keeps the arguments it was given, so they live as long as it does.
class DesktopApplication {
  int Argc = 1;
  char Name[8] = "desktop";
  char *Argv[2] = {Name, nullptr};
  QCoreApplication App{Argc, Argv};
};
