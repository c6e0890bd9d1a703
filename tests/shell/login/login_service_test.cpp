/*
 * Checks logging in, choosing a game server, and binding a guest to a Facebook account, all
 * against scripted replies. The fixture gives both logins the same guid, so they count as one
 * account unless a test says otherwise. Many cases look at the requests sent as well as the
 * outcome, since a refusal should often come before anything reaches the server.
 */
#include "shell/login/login_service.h"

#include <gmock/gmock.h>

#include "shell/login/bind_service.h"
#include "shell/login/guest_credentials.h"
#include "shell/server_fixture.h"
#include "shell/settings/develop_manager.h"

namespace dl {
namespace {

using test::Await;
using testing::StartsWith;

class LoginServiceTest : public test::ScriptedServerFixture {
 protected:
  LoginServiceTest() {
    server.On("/guest/login/", Success(R"({"guid":"G","gzone":[],"access":"guest-access"})"));
    server.On("/fb/login/", Success(R"({"guid":"G","gzone":[],"access":"fb-access"})"));
  }

  static Task<std::string> Token(std::string /*branch*/) { co_return "token"; }

  void LogIn(const std::string& branch) {
    // The Facebook branch needs this delegate and fails without it, so it is set before logging
    // in.
    LoginService::SetGetThirdLoginAccessTokenAsync(Token);
    Await(LoginService::Login(branch));
  }

  LoginInfo& login = LoginInfo::Stuff();
};

TEST_F(LoginServiceTest, TheDevelopersGuestIdCountsOnlyInDebugMode) {
  DevelopManager::SetCustomGuestId("other-guest");
  Await(LoginService::RequestLoginPlatformAsGuestAsync());
  DevelopManager::SetIsDebug(true);
  Await(LoginService::RequestLoginPlatformAsGuestAsync());

  // The first request was sent before debug mode was on and carries the device's id, although the
  // developer's id was already set.
  const auto sent = server.Requests("/guest/login/");
  EXPECT_EQ(sent.at(0).Field("username"), VarnothLoginUtil::LoadOrCreateGuestId());
  EXPECT_EQ(sent.at(1).Field("username"), "other-guest");
  EXPECT_EQ(sent.at(1).Field("code"), "other-guest");
}

TEST_F(LoginServiceTest, RefusesWhatItCannotLogInWith) {
  EXPECT_EQ(FailureOfTask(LoginService::Login("mail")),
            "Login platform fail, unsupported branch: mail");
  EXPECT_THAT(FailureOfTask(LoginService::Login("fb")),
              StartsWith("delegate GetThirdLoginAccessToken not register"));
  EXPECT_EQ(test::FailureOf(LoginService::DecideSid), "not logied");
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LoginServiceTest, OnlyTheFirstFailedListIsReported) {
  // The server list succeeds while the other two fail. Only the bindings' error comes out, and the
  // servers already received are kept.
  server.On("/guest/server/", Success(R"({"1":{"_id":1}})"));
  server.On("/guest/config/", Refusal("no_config"));
  server.On("/guest/bind/list", Refusal("no_bindings"));
  EXPECT_EQ(FailureOfTask(LoginService::Login("guest")), "no_bindings: ");
  EXPECT_TRUE(login.gameServerInfoDic.contains("1"));
}

TEST_F(LoginServiceTest, ChoosesTheRecordedServerOrElseTheNewestOpenOne) {
  const std::int64_t now = ServerTime::Tickets();
  // The first recorded zone, 12, is chosen even though the server list does not have it.
  login.logindBranchInfo = {{"guest", {.gzone = {12, 3}}}};
  login.gameServerInfoDic = {{"11", {._id = 11, .time = now + 1}},
                             {"10", {._id = 10, .time = now}},
                             {"9", {._id = 9, .time = now - 1}}};
  EXPECT_EQ(LoginService::DecideSid(), "12");
  // Without a record the newest open server counts: 11 opens a millisecond from now, while 10
  // opens at this very moment and beats 9.
  login.logindBranchInfo[0].info.gzone.clear();
  EXPECT_EQ(LoginService::DecideSid(), "10");
  login.gameServerInfoDic = {{"11", {._id = 11, .time = now + 1}}};
  EXPECT_EQ(test::FailureOf(LoginService::DecideSid), "NO_GAME_SERVER");
}

TEST_F(LoginServiceTest, AGuestBindsAndUnbindsWithoutLoggingInAgain) {
  LogIn("guest");
  EXPECT_EQ(FailureOfTask(BindService::UnbindFaceBookAsync()), "fb not binded");
  // The refusal answers one request only, so the same bind goes through when it is tried again
  // below.
  server.Once("/guest/bind/submit", Refusal("bind_taken"));
  EXPECT_EQ(FailureOfTask(BindService::BindFaceBookAsync()), "bind_taken: ");
  EXPECT_FALSE(BindService::IsAlreadyBindFB());

  Await(BindService::BindFaceBookAsync());
  EXPECT_EQ(server.Requests().back().body, "access1=guest-access&access2=fb-access");
  // Binding fetches a Facebook access but must not turn the guest's session into a Facebook one.
  EXPECT_FALSE(BindService::IsFbBranchLogied());
  EXPECT_EQ(FailureOfTask(BindService::BindFaceBookAsync()), "already bind fb");

  // A different guid shows that this Facebook account is not the bound one. The next unbind gets
  // the usual guid again and succeeds.
  server.Once("/fb/login/", Success(R"({"guid":"stranger"})"));
  EXPECT_EQ(FailureOfTask(BindService::UnbindFaceBookAsync()),
            "the fb account not bind to current logied account");
  Await(BindService::UnbindFaceBookAsync());
  // A single removal request shows that the stranger's attempt stopped before reaching the server.
  EXPECT_EQ(server.Requests("/guest/bind/remove").size(), 1u);
  EXPECT_EQ(server.Requests().back().body, "access=fb-access");
  EXPECT_FALSE(BindService::IsAlreadyBindFB());
}

TEST_F(LoginServiceTest, AFacebookLoginUnbindsWithItsOwnAccessAndCannotBind) {
  server.On("/fb/bind/list", Success(R"([{"sdk":"fb"}])"));
  LogIn("fb");
  Await(BindService::UnbindFaceBookAsync());
  // Still one login: unbinding used the access from logging in and did not ask for another.
  EXPECT_EQ(server.Requests("/fb/login/").size(), 1u);
  EXPECT_EQ(server.Requests().back().path, "/fb/bind/remove");
  EXPECT_FALSE(BindService::IsAlreadyBindFB());
  EXPECT_EQ(FailureOfTask(BindService::BindFaceBookAsync()), "current is not guest login");
  // The last request is still the removal, so the refused bind sent nothing.
  EXPECT_EQ(server.Requests().back().path, "/fb/bind/remove");
}

}  // namespace
}  // namespace dl
