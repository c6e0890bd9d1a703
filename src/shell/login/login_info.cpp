/*
 * Empties the record of a platform login, and reads the current login and its game server from it.
 * The entry at the front of `logindBranchInfo` is the one that counts.
 */
#include "shell/login/login_info.h"

#include <fmt/core.h>

#include "engine/log.h"

namespace dl {

void LoginInfo::Clean() {
  gameServerInfoDic.clear();
  logindBranchInfo.clear();
  // The list is emptied in place and not replaced, so `ActManager`, which shares it, loses the
  // entries too.
  announcesLst->clear();
  bindInfoList.clear();
}

const LogiedBranchInfo& LoginInfo::FirstBranch() const {
  if (logindBranchInfo.empty()) throw Exception("not logied");
  return logindBranchInfo.front();
}

std::string LoginInfo::LastLogiedGameServerSid() const {
  const LogiedBranchInfo& first = FirstBranch();
  Log::Info(fmt::format("logindBranchInfo.length: {}", logindBranchInfo.size()));
  for (std::size_t i = 0; i < logindBranchInfo.size(); ++i) {
    Log::Info(fmt::format("[{}]: {}", i, logindBranchInfo[i].branch));
  }

  const std::vector<int>& zones = first.info.gzone;
  Log::Info("firstLoginBranch: " + first.branch);
  Log::Info(fmt::format("gzone.length: {}", zones.size()));
  for (std::size_t i = 0; i < zones.size(); ++i) Log::Info(fmt::format("[{}]: {}", i, zones[i]));
  // Only the first zone matters: {7, 3} gives "7".
  return zones.empty() ? "" : std::to_string(zones.front());
}

}  // namespace dl
