#include "lobby/main_page.h"

#include <gtest/gtest.h>

#include "lobby/lobby_fixture.h"
#include "support/frames.h"
#include "ui/page_names.h"
#include "ui/tab_state.h"

namespace dl {
namespace {

using MainPageTest = test::LobbyFixture;

// A go-to link of the data tables may carry any number.
TEST_F(MainPageTest, ATabNumberOutsideTheThreeShowsNoTab) {
  root = UIEngine::Stuff().Forward(PageName::kMainPage, static_cast<BTabState>(5))->Object();
  test::RunSeconds(0.5);

  EXPECT_EQ(Part("centerUnitRoot").ChildCount(), 0);
  EXPECT_EQ(Part("centerUnitRoot").LocalPosition().x, 0);
  EXPECT_FALSE(UIEngine::Stuff().IsInputBlocked());
}

}  // namespace
}  // namespace dl
