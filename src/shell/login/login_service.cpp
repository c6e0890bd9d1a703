/*
 * Logs into the platform and gathers what the game needs from it. `Login` obtains the account for
 * a branch, records it in `LoginInfo`, and then uses its access token and guid to fetch servers,
 * configurations and bindings. `DecideSid` reads those results and so has to come after it.
 * Facebook logins also depend on a token source, installed beforehand and kept for the whole
 * process.
 */
#include "shell/login/login_service.h"

#include <optional>
#include <utility>

#include "engine/immortal.h"
#include "engine/log.h"
#include "net/clock/server_time.h"
#include "net/http/network_manager.h"
#include "shell/activity/act_manager.h"
#include "shell/login/guest_credentials.h"
#include "shell/settings/develop_manager.h"

namespace dl::LoginService {
namespace {

struct State {
  TokenSource getThirdLoginAccessTokenAsync;
};

template <class Reply>
Task<Reply> AskPlatform(int command, RequestForm form, std::string branch) {
  return NetworkManager::Stuff().RequestMustSuccessAsync<Reply>(command, std::move(form),
                                                                std::move(branch));
}

std::string GuestId() {
  const std::string deviceId = VarnothLoginUtil::LoadOrCreateGuestId();
  const std::string customId = DevelopManager::IsDebug() ? DevelopManager::CustomGuestId() : "";
  // The custom id replaces the device's own in debug mode only, and only when it is not empty. The
  // device id is loaded or created in either case.
  return customId.empty() ? deviceId : customId;
}

}  // namespace

void SetGetThirdLoginAccessTokenAsync(TokenSource source) {
  Immortal<State>().getThirdLoginAccessTokenAsync = std::move(source);
}

Task<> Login(std::string branch) {
  const UserPlatformInfo account = co_await RequestLoginPlatformAsync(branch);
  LoginInfo& login = LoginInfo::Stuff();
  login.logindBranchInfo.push_back({branch, account});

  // All three requests are started before the first is awaited, so none has to wait for another's
  // reply.
  const auto servers = RequestGameServerInfoAsync(account.access, branch);
  const auto configurations = RequestGameConfigAsync(account.access, branch);
  const auto bindings = RequestBindInfo(account.guid, branch);
  // The player hears of the first failure only.
  configurations.IgnoreFailure();
  bindings.IgnoreFailure();

  // The results are stored one by one, so a failure midway leaves `LoginInfo` partly filled. The
  // login page clears it before the next attempt.
  login.gameServerInfoDic = co_await servers;
  login.bindInfoList = co_await bindings;
  login.announcesLst = co_await configurations;
}

std::string DecideSid() {
  const LoginInfo& login = LoginInfo::Stuff();
  if (std::string recorded = login.LastLogiedGameServerSid(); !recorded.empty()) {
    Log::Info("server give sid: " + recorded);
    return recorded;
  }

  std::optional<int> newest;
  for (const auto& [key, server] : login.gameServerInfoDic) {
    // An empty optional compares less than any number, so the first open server is always taken.
    // "Newest" means the highest id: with servers 1, 2 and 3, where 3 opens in the future, the
    // result is 2.
    if (server.time <= ServerTime::Tickets() && server._id > newest) newest = server._id;
  }
  if (!newest) throw Exception("NO_GAME_SERVER");
  std::string sid = std::to_string(*newest);
  Log::Info("use last opened sid: " + sid);
  return sid;
}

Task<UserPlatformInfo> RequestLoginPlatformAsync(std::string branch) {
  if (branch == LoginBranch::kGuest) co_return co_await RequestLoginPlatformAsGuestAsync();
  if (branch == LoginBranch::kFacebook) co_return co_await RequestLoginPlatformAsFBAsync();
  throw Exception("Login platform fail, unsupported branch: " + branch);
}

Task<UserPlatformInfo> RequestLoginPlatformAsGuestAsync() {
  const std::string id = GuestId();
  // The one id serves both as user name and as code, so whoever holds it can log in as this guest.
  co_return co_await AskPlatform<UserPlatformInfo>(
      LoginHttp::Login, {{"username", id}, {"code", id}}, LoginBranch::kGuest);
}

Task<UserPlatformInfo> RequestLoginPlatformAsFBAsync() {
  // A local copy keeps the callable alive across the wait below, even if another source is
  // installed meanwhile.
  const TokenSource getToken = Immortal<State>().getThirdLoginAccessTokenAsync;
  if (!getToken) {
    throw Exception(
        "delegate GetThirdLoginAccessToken not register. "
        "set LoginService.GetThirdLoginAccessTokenAsync first");
  }
  const std::string token = co_await getToken(LoginBranch::kFacebook);
  co_return co_await AskPlatform<UserPlatformInfo>(LoginHttp::Login, {{"token", token}},
                                                   LoginBranch::kFacebook);
}

Task<LoginInfo::GameServers> RequestGameServerInfoAsync(std::string access, std::string branch) {
  return AskPlatform<LoginInfo::GameServers>(LoginHttp::Server, {{"access", access}}, branch);
}

Task<ActList> RequestGameConfigAsync(std::string access, std::string branch) {
  const ActList configurations = NewActList(
      co_await AskPlatform<std::vector<ActData>>(LoginHttp::Config, {{"access", access}}, branch));
  // `ActManager` gets the list before the task completes, and the caller gets the same shared
  // list, not a second one.
  ActManager::Stuff().initActData(configurations);
  co_return configurations;
}

Task<std::vector<BindInfo>> RequestBindInfo(std::string guid, std::string branch) {
  Log::Info("[LoginService] guid: " + guid);
  return AskPlatform<std::vector<BindInfo>>(LoginHttp::BindList, {{"guid", guid}}, branch);
}

}  // namespace dl::LoginService
