// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "vcl/TMainMenu.h"

// The low byte picks the key and the flag bits add modifiers, so 0x4053 gives Ctrl+S. Codes other
// than F1 to F24, digits and capital letters yield an empty sequence.
QKeySequence ShortCutToKey(int shortCut) {
  const int code = shortCut & 0xFF;
  int key = 0;
  if (code >= 0x70 && code <= 0x87)
    key = Qt::Key_F1 + (code - 0x70);
  else if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
    key = code;
  else
    return {};

  int modifiers = 0;
  if (shortCut & 0x2000)
    modifiers |= Qt::SHIFT;
  if (shortCut & 0x4000)
    modifiers |= Qt::CTRL;
  if (shortCut & 0x8000)
    modifiers |= Qt::ALT;
  return QKeySequence(key | modifiers);
}
