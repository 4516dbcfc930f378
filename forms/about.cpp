#include "forms/about.h"

TAboutForm *AboutForm = nullptr;
