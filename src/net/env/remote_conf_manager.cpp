/*
 * Downloads the remote configuration as JSON and holds it for the rest of the game to read.
 * `LoadRemoteConfAsync` builds the file name from the manifest's version and stores what
 * `RequestRemoteConfAsync` returns; until that has happened once, `Conf` throws. The request loops
 * through network errors and ends only with parsed data or another failure.
 */
#include "net/env/remote_conf_manager.h"

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "data/localization/localization.h"
#include "engine/log.h"
#include "foundation/dialog_manager.h"
#include "foundation/timer_manager.h"
#include "net/env/game_manifest_manager.h"
#include "net/remote/remote_res.h"

namespace dl {
namespace {

constexpr float kRetrySeconds = 0.5F;

}  // namespace

const JsonData& RemoteConfManager::Conf() const {
  if (conf_.IsNone()) {
    throw Exception("conf not inited, call RemoteConfManager#LoadRemoteConfAsync() first");
  }
  return conf_;
}

Task<> RemoteConfManager::LoadRemoteConfAsync() {
  const std::string version = GameManifestManager::Get(ManifestKey::kRemoteConfVersion);
  conf_ = co_await RequestRemoteConfAsync(fmt::format("RemoteConf_{}.json", version));
  Log::Info("[RemoteConfManager] RemoteConf loaded");
}

Task<JsonData> RemoteConfManager::RequestRemoteConfAsync(std::string path) {
  for (int tryCount = 1;; ++tryCount) {
    std::string trouble;
    try {
      const std::string text = co_await RemoteRes::Stuff().LoadAsync<std::string>(
          path, CacheType::None, /*forceOrigin=*/true);
      Log::Info("remote conf: " + text);
      co_return JsonMapper::Instance().ToObject(text);
    } catch (const RemoteResException& failure) {
      if (!failure.isNetworkError) throw;
      // A handler may not contain `co_await`, so the message is carried out and the waiting is
      // done below.
      trouble = failure.what();
    }
    // Failures 1 and 2 lead to a short pause; from the third on, each waits for the dialog.
    if (tryCount < MAX_TRY_COUNT) {
      co_await TimerManagerExtension::DelayAsync(TimerManager::Stuff(), kRetrySeconds);
    } else {
      co_await DialogManager::AskAsync(BaseDialogStyle::ConfirmOnly, "",
                                       Localization::Get(trouble));
    }
  }
}

}  // namespace dl
