/*
 * Plays a guest login, an account binding and a login through btnFbLogin, then searches the log
 * and the saved preferences for the secrets that were sent. The values come from the forms the
 * local server received, so the test needs no fixed credentials.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/game_fixture.h"
#include "localserver/local_server.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "shell/game_service.h"
#include "shell/login/bind_service.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "support/log_watch.h"

namespace dl {
namespace {

using Secrecy = test::GameFixture;

TEST_F(Secrecy, NoCredentialReachesTheLogOrThePreferences) {
  Play("pref debug true; tap btnGusetLogin; tap btnContinue; until MainPage");
  const std::string cookie = GameInfo::Stuff().userGameServerInfo.value().cookie.key;
  Util::SendStatistics("GUIDE_1", 1);
  BindService::BindFaceBookAsync();
  Play("tap btnConsent; logged [BindService] complete");
  GameService::GotoLoginPageAndCleanData();
  Play("tap btnFbLogin; tap btnConsent; until MainPage; wait 1");

  // Writes the preferences out first, since the check reads the file and not the memory.
  Preferences::Save();
  const std::string preferences = Files::Read(DataFolder::Path("preferences.txt")).value();
  const std::set<std::string> secretFields = {"username", "code",    "token", "access",
                                              "access1",  "access2", cookie};
  // Remembers which secret fields were really seen. Without the comparison at the end, a field
  // that no request carried would pass unnoticed.
  std::set<std::string> checked;
  for (const server::Request& request : driver.Server().Received()) {
    for (const auto& [field, value] : request.form) {
      if (!secretFields.contains(field)) continue;
      checked.insert(field);
      EXPECT_FALSE(test::Logged(value)) << field;
      EXPECT_THAT(preferences, testing::Not(testing::HasSubstr(value))) << field;
    }
  }
  EXPECT_EQ(checked, secretFields);
}

}  // namespace
}  // namespace dl
