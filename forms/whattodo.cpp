// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "forms/whattodo.h"

TWhatForm *WhatForm = nullptr;
