/// Logging into the platform server, as a guest or with Facebook, and choosing a game server.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/task.h"
#include "shell/login/login_info.h"

namespace dl::LoginService {

/// Gets the player's access token from the branch's own service.
using TokenSource = std::function<Task<std::string>(std::string branch)>;

/// The Facebook branch needs one; the login page installs it.
void SetGetThirdLoginAccessTokenAsync(TokenSource source);

/// Logs in, and fills `LoginInfo` with the servers, the bindings and the configurations.
Task<> Login(std::string branch);

/// The account's recorded game server, or else the newest one that is open.
std::string DecideSid();

Task<UserPlatformInfo> RequestLoginPlatformAsync(std::string branch);
Task<UserPlatformInfo> RequestLoginPlatformAsGuestAsync();
Task<UserPlatformInfo> RequestLoginPlatformAsFBAsync();

Task<LoginInfo::GameServers> RequestGameServerInfoAsync(std::string access, std::string branch);
/// Also hands the list to `ActManager`.
Task<ActList> RequestGameConfigAsync(std::string access, std::string branch);
Task<std::vector<BindInfo>> RequestBindInfo(std::string guid, std::string branch);

}  // namespace dl::LoginService
