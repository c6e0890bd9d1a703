/*
 * Checks the Facebook login and picture request against a scripted SDK that answers at once, which
 * is why results can be read without waiting. Each test installs its own SDK, sets its answers and
 * then looks at the results or the noted calls.
 */
#include "shell/login/facebook_service.h"

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "shell/login/scripted_social_sdk.h"

namespace dl {
namespace {

using test::ScriptedSocialSdk;

TEST(FacebookService, TellsTheOutcomesApartAndNeverPrintsTheToken) {
  ScriptedSocialSdk& sdk = ScriptedSocialSdk::Installed();
  // A cancelled login stays Cancel even when an error comes with it, and that error's text is
  // dropped.
  const std::pair<SocialLoginResult, const char*> cases[] = {
      {{.token = {"secret"}}, "[status: Success, accessToken: ***, error: ]"},
      {{.error = "offline"}, "[status: Fail, accessToken: , error: offline]"},
      {{.cancelled = true, .error = "ignored"}, "[status: Cancel, accessToken: , error: ]"},
  };
  for (const auto& [raw, text] : cases) {
    sdk.loginResult = raw;
    EXPECT_EQ(FacebookService::LoginFBAsync().Result().ToString(), text);
  }
}

TEST(FacebookService, LogsOnlyAnExpiredTokenOutFirst) {
  ScriptedSocialSdk& sdk = ScriptedSocialSdk::Installed();
  // The first login finds the token still valid and keeps it. After the clock moves on it has
  // expired, so a logout comes before the second login.
  sdk.token = {"old", Clock::UnixMillis() + 1000};
  FacebookService::LoginFBAsync();
  Clock::Advance(1);
  FacebookService::LoginFBAsync();
  EXPECT_THAT(sdk.calls, testing::ElementsAre("login", "logout", "login"));
}

TEST(FacebookService, AProfileWithoutAPictureAddressGivesTheEmptyText) {
  ScriptedSocialSdk& sdk = ScriptedSocialSdk::Installed();
  sdk.profile = R"({"picture":{"data":{"url":"https://example.com/me.png"}}})";
  EXPECT_EQ(FacebookService::RequestPictureAsync().Result(), "https://example.com/me.png");
  for (const char* profile :
       {"", "<html>", "{}", R"({"picture":1})", R"({"picture":{"data":{"url":7}}})"}) {
    sdk.profile = profile;
    EXPECT_EQ(FacebookService::RequestPictureAsync().Result(), "") << profile;
  }
}

}  // namespace
}  // namespace dl
