/// Pictures that a build may ship or leave to the file host.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/task.h"
#include "foundation/single.h"

namespace dl {

class ResourceManager : public Single<ResourceManager> {
 public:
  /// A built-in `Sprite` or `Template`; none when there is no such resource.
  template <class Asset>
  static Asset LoadRes(std::string_view localPath) {
    return localPath.empty() ? Asset() : Asset::Load(localPath);
  }

  /// The built-in picture, or else the host's: a PNG for `tetureType` 0, otherwise a JPEG.
  static Task<Sprite> LoadTextureAsync(std::string localPath, int tetureType);
};

}  // namespace dl
