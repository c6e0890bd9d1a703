#include "net/remote/resource_manager.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "net/remote/remote_res.h"

namespace dl {

Task<Sprite> ResourceManager::LoadTextureAsync(std::string localPath, int tetureType) {
  Log::Info("LoadTextureAsync:" + localPath);
  if (const auto builtIn = LoadRes<Sprite>(localPath)) co_return builtIn;
  co_return co_await RemoteRes::Stuff().LoadAsync<Sprite>(
      fmt::format("ResourceManager/{}.{}", localPath, tetureType == 0 ? "png" : "jpg"),
      CacheType::File);
}

}  // namespace dl
