// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

// Menus are Qt's own; a form description gives each item's shortcut as the
// number of its key (virtual-key code in the low byte, 0x2000 Shift,
// 0x4000 Ctrl, 0x8000 Alt), in a "ShortCut" property.
using TMainMenu = QMenuBar;

QKeySequence ShortCutToKey(int shortCut);
