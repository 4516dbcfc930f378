/*
 * Checks only that game/Game.h compiles and the test program links and runs.
 */
#include "game/Game.h"

#include <gtest/gtest.h>

TEST(Placeholder, Builds) { SUCCEED(); }
