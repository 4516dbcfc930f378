// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "forms/bestscore.h"

TBestForm *BestForm = nullptr;
