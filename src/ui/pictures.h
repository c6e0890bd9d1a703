/// The pictures and names that pages show for the ids in a player's records.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"

namespace dl {

/// These two fail for an id that the "item" table lacks.
Sprite ItemSprite(int itemId);
std::string ItemName(int itemId);

/// Other players' records may hold ids that this build's tables lack. Those get a default picture,
/// and a union an empty name.
Sprite PortraitSprite(std::string_view portraitId);
Sprite UnionLogo(int unionId);
std::string UnionName(int unionId);

}  // namespace dl
