#include "net/env/game_manifest_manager.h"

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "net/bridge/native_bridge.h"

namespace dl::GameManifestManager {
namespace {

JsonData ReadLayer(std::string_view name, const std::string& text) {
  Log::Info(fmt::format("[GameManifestManager] {}: {}", name, text));
  return JsonMapper::Instance().ToObject(text);
}

struct Layers {
  JsonData manifest =
      ReadLayer("manifest", NativeBridge::SyncCall("NativeGameManifestManager", "GetRawString"));
  JsonData coreManifest =
      ReadLayer("core-manifest", Resources::LoadText("game-manifest").value_or(""));
};

}  // namespace

std::string Get(std::string_view key, std::string_view defaultValue) {
  const Layers& layers = Immortal<Layers>();
  return layers.manifest.TryGet(key, layers.coreManifest.TryGet(key, std::string(defaultValue)));
}

}  // namespace dl::GameManifestManager
