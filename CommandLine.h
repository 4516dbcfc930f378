// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// Reads the command line before Qt starts, so that asking for the usage or
// the version needs no display. Gives the status to end with at once: 0
// once the usage or the version is written, 1 when it could not be, 2 for a
// mistake, told on standard error; nothing when the game is to start.
//
// Qt's options are left for the application object in the two-word form
// Qt reads, "-platform xcb", also when given as "--platform=xcb": argc and
// argv are then those of a copy that lasts as long as the program.
std::optional<int> ReadCommandLine(int &argc, char **&argv);
