// The two channels through which the game reports what players do.

#include "engine/log.h"
#include "net/clock/server_time.h"
#include "net/env/entrace_manager.h"
#include "net/http/network_manager.h"
#include "platform/device.h"
#include "shell/login/facebook_service.h"
#include "shell/login/login_info.h"
#include "shell/player/game_info.h"
#include "shell/util.h"

namespace dl::Util {

Task<> SendStatistics(std::string key, int value) {
  const std::optional<GameServerInfo>& server = GameInfo::Stuff().loginedGameServerInfo;
  if (!server) throw NullReferenceException("no game server is chosen");
  const LogiedBranchInfo& login = LoginInfo::Stuff().FirstBranch();
  const RequestForm record = {{"sid", server->_id},
                              {"time", ServerTime::Tickets()},
                              {"access", login.info.access},
                              {"data", JsonData::Object({{key, value}}).ToJson()}};
  co_await NetworkManager::Stuff().RequestMustSuccessAsync(PlatformHttp::Logger, record,
                                                           login.branch);
  SendFbTrack(key, value);
}

Task<> SendFbTrack(std::string key, int value) {
  Log::Info("[FB] log");
  const std::string environment = EntraceManager::Entrace();
  Log::Info("[FB] Entrace: " + environment);
  if (environment != "india" && environment != "pakistan") co_return;

  Log::Info("[FB] InitFBAsync");
  co_await FacebookService::InitFBAsync();
  FormFields parameters;
  if (const auto& role = GameInfo::Stuff().roleData) parameters.emplace_back("uid", role->_id);
  parameters.emplace_back("deviceID", Device::UniqueIdentifier());
  Log::Info("[FB] FB.LogAppEvent");
  SocialSdk::Current().RecordEvent(key, static_cast<float>(value), parameters);
}

}  // namespace dl::Util
