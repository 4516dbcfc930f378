// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui_whattodo.h"
#include "vcl/TForm.h"

// How to play, in English and Dutch.
class TWhatForm : public TForm, public Ui::TWhatForm {
  Q_OBJECT
};

extern TWhatForm *WhatForm;
