// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "forms/about.h"

TAboutForm *AboutForm = nullptr;
