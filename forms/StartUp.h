// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

// Everything the program does before its message loop: prepares the
// application object, names it, gives it its icon and creates the six
// windows in their fixed order. The game, the tests, the monkey and the
// benchmark all start through here, so they all run the same program.
void StartUp();
