#pragma once

#include "forms/ChangeColorU.h"
#include "forms/ZandorilU.h"
#include "forms/about.h"
#include "forms/bestscore.h"
#include "forms/endofgame.h"
#include "forms/whattodo.h"
#include "vcl/TApplication.h"

#include <QGuiApplication>
#include <QIcon>

// Builds the six windows as the game's start-up does, on an application
// object that already exists.
inline void CreateTheWindows() {
  Application->Initialize();
  Application->setTitle("Zandoril");
  QGuiApplication::setDesktopFileName("org.zandoril.Zandoril");
  Application->setWindowIcon(QIcon(":/zandoril.png"));
  Application->CreateForm(ConfuseForm);
  Application->CreateForm(AboutForm);
  Application->CreateForm(WhatForm);
  Application->CreateForm(BestForm);
  Application->CreateForm(EndForm);
  Application->CreateForm(ColourForm);
}
