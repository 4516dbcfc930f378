// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

#include "forms/StartUp.h"

#include "forms/ChangeColorU.h"
#include "forms/ZandorilU.h"
#include "forms/about.h"
#include "forms/bestscore.h"
#include "forms/endofgame.h"
#include "forms/whattodo.h"
#include "vcl/TApplication.h"

#include <QGuiApplication>

void StartUp() {
  Application->Initialize();
  Application->setTitle("Zandoril");
  // Ties the windows to the desktop entry, on Wayland above all: Qt gives it
  // as the app id. The X11 class is the application's name, the same
  // whatever the command is called, for the rules window managers match.
  QGuiApplication::setDesktopFileName("org.zandoril.Zandoril");
  QCoreApplication::setApplicationName("zandoril");
  Application->setIcon(":/zandoril.png");
  // The first window created is the main window, and every window must
  // exist before the first show event of the main window reaches them.
  Application->CreateForm(ConfuseForm);
  Application->CreateForm(AboutForm);
  Application->CreateForm(WhatForm);
  Application->CreateForm(BestForm);
  Application->CreateForm(EndForm);
  Application->CreateForm(ColourForm);
}
