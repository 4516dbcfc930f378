#pragma once

#include "forms/ChangeColorU.h"
#include "forms/ZandorilU.h"
#include "forms/about.h"
#include "forms/bestscore.h"
#include "forms/endofgame.h"
#include "forms/whattodo.h"
#include "vcl/TApplication.h"

// Builds the six windows as the game's start-up does, on an application
// object that already exists.
inline void CreateTheWindows() {
  Application->Initialize();
  Application->setTitle("Zandoril");
  Application->CreateForm(ConfuseForm);
  Application->CreateForm(AboutForm);
  Application->CreateForm(WhatForm);
  Application->CreateForm(BestForm);
  Application->CreateForm(EndForm);
  Application->CreateForm(ColourForm);
}
