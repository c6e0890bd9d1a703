#include "net/remote/res_loader.h"

#include <fmt/core.h>

#include "engine/log.h"

namespace dl {

Sprite ResLoader::loadSprite(std::string_view atlasName, std::string_view spriteName) {
  return Sprite::Load(fmt::format("UIAtlas/{}/{}", atlasName, spriteName));
}

Sprite ResLoader::loadSprite(std::string_view spriteName) {
  Log::Info(fmt::format("SpriteName{}", spriteName));
  return Sprite::Load(fmt::format("UITexture/{}", spriteName));
}

Sprite ResLoader::loadHeadIcon(std::string_view spriteName) {
  return loadSprite(Atlas::kHeadIcon, spriteName);
}

Sprite ResLoader::loadHeadIcon(int index) {
  return loadHeadIcon(fmt::format("photo_{:03}", index));
}

}  // namespace dl
