/*
 * Checks that the page index runs from 0 to 14 and starts over, and that the first increase of a
 * count gives 0.
 */
#include "shell/game_ui.h"

#include <gmock/gmock.h>

namespace dl {
namespace {

TEST(AdPacing, CountsInCyclesAndFromZero) {
  GameUI::OnPreFirstGotoMainPage();
  for (int turn = 0; turn < 16; ++turn) EXPECT_EQ(GameUI::NexPageIndex(), turn % 15);

  for (int count = 0; count < 2; ++count) {
    GameUI::IncreaseProtectedCount("MainPage");
    EXPECT_EQ(GameUI::GetProtectedCount("MainPage"), count);
  }
  EXPECT_THAT(GameUI::Sequence(), testing::ElementsAre(2, 6, 10, 14));
}

}  // namespace
}  // namespace dl
