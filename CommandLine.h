// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// Reads the command line before Qt starts, so that asking for the usage or
// the version needs no display: the status to end with at once after
// printing what was asked (0) or the usage for a mistake (2), or nothing
// when the game is to start. Qt's own options are known here and left in
// argv for the application object.
std::optional<int> ReadCommandLine(int argc, char **argv);
