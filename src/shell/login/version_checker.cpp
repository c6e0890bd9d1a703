/*
 * Compares the version in the remote configuration with the manifest's and asks the player to
 * update when the remote one is higher. The configuration has to be loaded beforehand. Returning
 * normally lets the login go on, and throwing `SilentException` stops it.
 */
#include "shell/login/version_checker.h"

#include "data/localization/localization.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "foundation/dialog_manager.h"
#include "foundation/exceptions.h"
#include "foundation/parse.h"
#include "net/env/game_manifest_manager.h"
#include "net/env/remote_conf_manager.h"
#include "platform/browser.h"
#include "platform/runtime_info.h"
#include "shell/util.h"

namespace dl::VersionChecker {
namespace {

constexpr std::size_t kVersionParts = 3;

void OpenStorePage(const JsonData& conf) {
  const std::string key = RemoteConfKey::kStoreUrlPrefix + RuntimeInfo::PlatformName();
  const std::string url = conf.TryGet(key, "");
  Log::Info(key + ": " + url);
  if (url.empty()) return;
  Util::SendFbTrack("NEW_VERSION_UPDATE", 1);
  Browser::OpenUrl(url);
}

}  // namespace

// Compares part by part as numbers: "1.10.0" is bigger than "1.9.5", though as text it would sort
// lower. Equal versions give false.
bool IsBigger(std::string_view ver1, std::string_view ver2) {
  const std::vector<std::string_view> first = Split(ver1, ".");
  const std::vector<std::string_view> second = Split(ver2, ".");
  // A version without exactly three parts is never bigger, so a configuration that names none
  // prompts nobody.
  if (first.size() != kVersionParts || second.size() != kVersionParts) return false;
  for (std::size_t i = 0; i < kVersionParts; ++i) {
    const int one = ParseInt(first[i]);
    const int other = ParseInt(second[i]);
    if (one != other) return one > other;
  }
  return false;
}

Task<> CheckOverNewVersionAsync() {
  const JsonData conf = RemoteConfManager::Stuff().Conf();
  const std::string remote = conf.TryGet(RemoteConfKey::kVersion, "");
  const bool force = conf.TryGet(RemoteConfKey::kForceUpdate, "false") == "true";
  const std::string current = GameManifestManager::Get(ManifestKey::kVersion);
  Log::Info("[VersionChecker] config version:" + remote + ", now: " + current);
  if (!IsBigger(remote, current)) co_return;

  const bool accepted =
      co_await DialogManager::AskAsync(BaseDialogStyle::ComfirmCancel, Localization::Get("message"),
                                       Localization::Get("New version detected, please update."));
  if (accepted) OpenStorePage(conf);
  // Accepting stops the login even when no store address is configured. Declining stops it only if
  // the update is forced.
  if (accepted || force) throw SilentException("client version out date");
}

}  // namespace dl::VersionChecker
