/*
 * Opens the profile page on another player's data and checks the figures derived from it, and that
 * the editor button is hidden.
 */
#include "lobby/profile/role_info_page.h"

#include <gtest/gtest.h>

#include "lobby/lobby_fixture.h"

namespace dl {
namespace {

using RoleInfoPageTest = test::LobbyFixture;

TEST_F(RoleInfoPageTest, AnotherPlayersFiguresComeWithoutTheEditor) {
  const RoleData rival{._id = "rival", .name = "Rohan", .totalMatch = 3, .totalWin = 2};
  root = UIEngine::Stuff().Forward<RoleInfoPage>(rival)->Object();

  EXPECT_EQ(TextOf("texPlayerName"), "Rohan");
  // Two wins of three are 66.7 percent, cut to 66 and not rounded up.
  EXPECT_EQ(TextOf("textWinRate"), "66%");
  EXPECT_EQ(TextOf("textTotalLose"), "1");
  EXPECT_FALSE(Part("btnEditor").ActiveSelf());
  EXPECT_EQ(Part("btnOk").LocalPosition().x, 0);
}

}  // namespace
}  // namespace dl
