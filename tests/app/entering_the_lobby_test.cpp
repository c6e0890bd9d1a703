/*
 * Covers two corners of the login: a tutorial step stored on the server, and a second login during
 * the first. The first test logs out and in again for each stored step; the second calls the login
 * page directly, since the wait overlay would stop a tap.
 */
#include <gmock/gmock.h>

#include "app/game_fixture.h"
#include "data/tables/static_data.h"
#include "localserver/local_server.h"
#include "shell/game_service.h"
#include "shell/login/login_page.h"
#include "shell/player/game_info.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

using EnteringTheLobby = test::GameFixture;

TEST_F(EnteringTheLobby, BeginsAnUnfinishedTutorialAgain) {
  Play("tap btnPlay; tap btnContinue; until MainPage");
  const int last = StaticData::Stuff().GuideStepTable().Count();
  // A role stored one step short of the end starts again at 0, while one stored at `last` has
  // finished and stays there.
  for (const auto& [stored, entered] : {std::pair{last - 1, 0}, std::pair{last, last}}) {
    GameService::GotoLoginPageAndCleanData();
    driver.Server().SetRoleField("step", stored);
    Play("tap btnPlay; until MainPage");
    EXPECT_EQ(GameInfo::Stuff().Role().step, entered);
  }
}

TEST_F(EnteringTheLobby, ASecondLoginWhileOneRunsDoesNothing) {
  // As a tap would between two of the first login's wait overlays.
  auto& page = dynamic_cast<LoginPage&>(*UIEngine::Stuff().FindPage("LoginPage"));
  const auto first = page.Login("guest");
  const auto second = page.Login("guest");
  Play("until RoleCreatPage; wait 1; server count /guest/login/ 1; stack LoginPage RoleCreatPage");
  // The second call ends without an error, and the single request counted above shows that it sent
  // none.
  EXPECT_NO_THROW(second.Result());
  EXPECT_NO_THROW(first.Result());
}

}  // namespace
}  // namespace dl
