/*
 * Runs the local server's account commands from end to end: logins, roles, bindings, renames and
 * invitations. A test usually logs in, enters a role and sends commands, then looks at the error
 * text, at what the server told the client, or at the role read afresh. The guest and social
 * logins carry their own access tokens, while commands to a role depend on the session's cookie.
 * The folder with the database outlives `Restart`, which lets a test see what was really stored.
 */
#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/strings.h"
#include "platform/files.h"
#include "platform/url.h"
#include "server_fixture.h"

namespace dl::server {
namespace {

using testing::HasSubstr;

class Account : public ServerFixture {
 protected:
  // Gives the error text, which is empty when the binding succeeded.
  std::string Bind(const JsonData& guest, const JsonData& social) {
    return Send("/guest/bind/submit", {{"access1", guest["access"].GetString()},
                                       {"access2", social["access"].GetString()}})["err"]
        .GetString();
  }

  std::string Unbind(const JsonData& social) {
    return Send("/guest/bind/remove", {{"access", social["access"].GetString()}})["err"]
        .GetString();
  }

  // Asks by `guid`, unlike the two above, which prove themselves with an access token.
  int Bindings(const JsonData& login) {
    return Send("/guest/bind/list", {{"guid", login["guid"].GetString()}})["ret"].Count();
  }
};

TEST_F(Account, AGuestMakesARoleAndFindsItAfterARestart) {
  const JsonData first = GuestLogin();
  EXPECT_EQ(first["gzone"].ToJson(), "[]");
  const JsonData servers = Send("/guest/server/", {{"access", first["access"].GetString()}})["ret"];
  EXPECT_EQ(servers["1"]["remote"].GetString(), server->Origin());
  EXPECT_LE(servers["1"]["time"].GetLong(), Clock::UnixMillis());
  // The login itself succeeds without a role; only commands that need one are refused until
  // `Enter`.
  EXPECT_EQ(GameLogin(first).Count(), 0);
  EXPECT_EQ(ErrorOf("/getter/data/item"), "role_missing");
  Enter();

  // From here on everything must come from storage, so the role, its coins and its mail show that
  // they were saved.
  Restart();
  const JsonData second = GuestLogin();
  EXPECT_EQ(second["gzone"].ToJson(), "[1]");
  EXPECT_EQ(GameLogin(second)[0]["_id"].GetString(), uid);
  EXPECT_EQ(Role()["name"].GetString(), "Asha");
  EXPECT_EQ(Count(kCoinsId), 1000);
  EXPECT_EQ(Ask("/getter/data/daily")["20260304"]["login"].GetInt(), 1);
  EXPECT_EQ(Ask("/public/mail/getter").Count(), 1);
  EXPECT_EQ(GameLogin(GuestLogin("somebody else")).Count(), 0);
}

TEST_F(Account, TokensAndCookiesAreChecked) {
  EXPECT_EQ(Send("/fb/login/", {{"token", "forged"}})["err"].GetString(), "login_invalid");
  for (const char* path :
       {"/guest/login/", "/guest/server/", "/guest/config/", "/guest/logger/", "/s1/login/"}) {
    EXPECT_EQ(Send(path, {{"access", "forged"}})["err"].GetString(), "login_invalid") << path;
  }
  EXPECT_EQ(ErrorOf("/role/create/"), "logout");
  Enter();
  // Joined into the text of a query, this uid could match a role. The answer shows that it is
  // compared as a plain value.
  EXPECT_EQ(ErrorOf("/role/select/", {{"uid", "1' OR '1"}}), "role_missing");
  EXPECT_EQ(ErrorOf("/vote/submit"), "unknown_command");
  // The role still exists, but the old cookie no longer leads to it.
  server->InvalidateCookies();
  EXPECT_EQ(ErrorOf("/getter/data/item"), "logout");
}

TEST_F(Account, NoCredentialIsStored) {
  Enter();
  const JsonData guest = GuestLogin();
  ASSERT_EQ(Bind(guest, SocialLogin()), "");
  std::string stored;
  for (const std::string& name : Files::List(folder)) stored += *Files::Read(folder + "/" + name);
  // Shows that the files were read and hold plain text; otherwise the missing secrets below would
  // prove nothing.
  ASSERT_THAT(stored, HasSubstr("Asha"));
  for (const std::string& secret :
       {std::string("secret"), guest["access"].GetString(), cookie.begin()->second}) {
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
  }
}

TEST_F(Account, BindingOpensASecondWayInAndNeverOrphansARole) {
  Enter();
  const JsonData guest = GuestLogin();
  ASSERT_EQ(Bind(guest, SocialLogin()), "");
  EXPECT_EQ(Bindings(guest), 1);
  EXPECT_EQ(GameLogin(SocialLogin())[0]["_id"].GetString(), uid);
  // The first refusal is for a guest that already has a social login, the second for a social
  // login that already belongs to another guest.
  EXPECT_EQ(Bind(guest, SocialLogin("standin-other")), "bind_taken");
  EXPECT_EQ(Bind(GuestLogin("somebody else"), SocialLogin()), "bind_taken");

  ASSERT_EQ(Unbind(SocialLogin()), "");
  EXPECT_EQ(Bindings(guest), 0);
  EXPECT_EQ(GameLogin(SocialLogin()).Count(), 0);
  // With the binding gone this is the only way in to its account, so it cannot be removed as well.
  EXPECT_EQ(Unbind(SocialLogin()), "bind_only_login");
}

TEST_F(Account, TheNameIsCheckedAndChangesOnce) {
  Enter();
  const auto edit = [&](const std::string& name) {
    return ErrorOf("/role/rename/rename", {{"name", name}, {"icon", "7"}, {"union", "3"}});
  };
  EXPECT_EQ(edit("A"), "name_invalid");
  // Saving the name unchanged succeeds without using up the one change, so `role.rn` is not sent.
  EXPECT_EQ(edit("Asha"), "");
  EXPECT_FALSE(told.contains("role.rn"));
  EXPECT_EQ(edit("आशा रानी शर्मा"), "");
  EXPECT_EQ(told["role.name"], "\"आशा रानी शर्मा\"");
  EXPECT_EQ(told["role.rn"], "1");
  EXPECT_EQ(edit("Again"), "name_locked");
  // The unknown union refuses the whole request, so the valid icon beside it is not stored either
  // and stays 7.
  EXPECT_EQ(ErrorOf("/role/rename/rename", {{"icon", "2"}, {"union", "99"}}), "bad_request");
  EXPECT_EQ(Role()["icon"].GetString(), "7");
  Ask("/role/step/", {{"step", "3"}});
  EXPECT_EQ(told["role.step"], "3");
}

TEST_F(Account, APictureOfOursIsStillFoundOnTheNextRunsPort) {
  // A function and not a value, because the origin has to be read again after the restart.
  const auto icon = [&] {
    return ReplaceAll(Url::Encode(server->Origin() + "/files/social_portrait.png"), "%", "*");
  };
  Enter();
  Ask("/role/rename/rename", {{"icon", icon()}, {"union", "1"}});
  Restart();
  GameLogin(GuestLogin());
  // The stored address was made with the earlier origin, yet it must come back with the present
  // one.
  EXPECT_EQ(Role()["icon"].GetString(), icon());
}

TEST_F(Account, OthersSeeOnlyPublicFieldsAndAreCountedOnceAsInvited) {
  Enter();
  SaveAddress();
  const std::string inviter = uid;
  Enter("somebody else");
  // The address and the guid are asked for as well, but are left out of the answer without an
  // error.
  EXPECT_EQ(
      Ask("/getter/role/simple", {{"uid", inviter}, {"key", "name,address,guid,union"}})[inviter]
          .ToJson(),
      R"({"name":"Asha","union":2})");
  for (const auto& [who, counted] :
       {std::pair{uid, 0}, {"nobody", 0}, {inviter, 1}, {inviter, 0}}) {
    EXPECT_EQ(Ask("/invite/inviteFriend", {{"fUid", who}}).GetInt(), counted) << who;
  }
  // Back to the inviter's own role, where the single invitation must show.
  Enter();
  EXPECT_EQ(Role()["inviteFriend"]["inviteNum"].GetInt(), 1);
}

TEST_F(Account, ADamagedDatabaseIsReportedAndLeftAlone) {
  const std::string damage(4096, 'x');
  Files::Write(folder + "/local-server.db", damage);
  // Files are served without the database, so this still works.
  EXPECT_EQ(Get("/files/RemoteConf_.json").status, 200);
  EXPECT_EQ(Send("/guest/login/", {{"code", "guest"}})["err"].GetString(), "storage_failed");
  // The server must not replace the file with an empty database, as that would destroy whatever
  // could still be recovered.
  EXPECT_EQ(Files::Read(folder + "/local-server.db"), damage);
}

}  // namespace
}  // namespace dl::server
