#include "forms/bestscore.h"

TBestForm *BestForm = nullptr;
