#include "net/env/game_entrace.h"

#include "net/env/entrace_manager.h"
#include "net/env/game_manifest_manager.h"
#include "net/http/command_tables.h"
#include "net/remote/remote_res.h"

namespace dl::GameEntrace {

void Init() {
  EntraceManager::SetEntraceChnaged(OnEntrceChanged);
  EntraceManager::SetAdLastSavedOrDefault();
}

void OnEntrceChanged(const std::string& /*entrace*/) {
  const std::string platform = EntraceManager::GetConfigOfCurrentEntrace(ManifestKey::kPlatform);
  GameNetwork::SetPlatformServer(platform);
  LoginNetwork::SetServer(platform);
  RemoteRes::Stuff().SetRemoteResDir(
      EntraceManager::GetConfigOfCurrentEntrace(ManifestKey::kRemoteRes));
}

}  // namespace dl::GameEntrace
