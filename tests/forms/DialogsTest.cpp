#include "Game.h"

TEST_F(GameTest, ColourWindowStartsHidden) {
  EXPECT_TRUE(ColourForm->isHidden());
}
