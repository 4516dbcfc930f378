#include "Game.h"

TEST_F(GameTest, OpensWithClientArea825By574) {
  Start();
  EXPECT_EQ(ConfuseForm->clientWidth(), 825);
  EXPECT_EQ(ConfuseForm->clientHeight(), 574);
}
