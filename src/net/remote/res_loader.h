/// The built-in pictures by atlas and name. A picture that does not exist is none, not a failure.
#pragma once

#include <string_view>

#include "engine/graphics/sprite.h"
#include "foundation/single.h"

namespace dl {

namespace Atlas {

inline constexpr char kBattle[] = "BattleAtlas";
inline constexpr char kCommon[] = "CommonAtlas";
inline constexpr char kHeadIcon[] = "HeadIconAtlase";
inline constexpr char kItem[] = "ItemAtlas";
inline constexpr char kShopIcon[] = "ShopIconAtlase";
inline constexpr char kUnionIcon[] = "UnionIconAtlase";

}  // namespace Atlas

class ResLoader : public Single<ResLoader> {
 public:
  static Sprite loadSprite(std::string_view atlasName, std::string_view spriteName);
  /// One of the large pictures, which are in no atlas.
  static Sprite loadSprite(std::string_view spriteName);

  static Sprite loadHeadIcon(std::string_view spriteName);
  /// 7 is "photo_007".
  static Sprite loadHeadIcon(int index);
};

}  // namespace dl
