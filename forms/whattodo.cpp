#include "forms/whattodo.h"

TWhatForm *WhatForm = nullptr;
