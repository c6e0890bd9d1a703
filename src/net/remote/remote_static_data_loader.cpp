#include "net/remote/remote_static_data_loader.h"

#include <fmt/core.h>

#include "data/tables/static_data.h"
#include "data/tables/table_string.h"
#include "net/env/remote_conf_manager.h"
#include "net/remote/remote_res.h"

namespace dl::RemoteStaticDataLoader {
namespace {

constexpr char kRemoteDir[] = "RemoteStaticDataLoader";

bool HoldsTables(const std::string& text) {
  return !ParseTableFile(text).empty();
}

}  // namespace

Task<> LoadAsync() {
  const std::string path =
      fmt::format("{}/StaticData_{}.txt", kRemoteDir,
                  RemoteConfManager::Stuff().Conf().TryGet(RemoteConfKey::kStaticDataVersion, ""));
  const std::string text = co_await RemoteRes::Stuff().LoadAsync<std::string>(
      path, CacheType::File, /*forceOrigin=*/false, HoldsTables);
  RemoteRes::DeleteFileCacheOfRemoteDir(kRemoteDir, path);
  StaticData::Stuff().SetNetworkZolStaticDataString(text);
}

}  // namespace dl::RemoteStaticDataLoader
