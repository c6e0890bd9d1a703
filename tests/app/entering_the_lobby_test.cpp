#include <gmock/gmock.h>

#include "app/game_fixture.h"
#include "data/tables/static_data.h"
#include "localserver/local_server.h"
#include "shell/game_service.h"
#include "shell/player/game_info.h"

namespace dl {
namespace {

using EnteringTheLobby = test::GameFixture;

TEST_F(EnteringTheLobby, BeginsAnUnfinishedTutorialAgain) {
  Play("tap btnPlay; tap btnContinue; until MainPage");
  const int last = StaticData::Stuff().GuideStepTable().Count();
  for (const auto& [stored, entered] : {std::pair{last - 1, 0}, std::pair{last, last}}) {
    GameService::GotoLoginPageAndCleanData();
    driver.Server().SetRoleField("step", stored);
    Play("tap btnPlay; until MainPage");
    EXPECT_EQ(GameInfo::Stuff().Role().step, entered);
  }
}

}  // namespace
}  // namespace dl
