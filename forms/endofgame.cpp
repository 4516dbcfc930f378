// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "forms/endofgame.h"

#include "forms/ZandorilU.h"

// Both buttons close this dialog first; then one starts a new game and the other closes the main
// window.
TEndForm *EndForm = nullptr;

void TEndForm::Button1Click() {
  Close();
  ConfuseForm->Replay();
}

void TEndForm::Button2Click() {
  Close();
  ConfuseForm->Close();
}
