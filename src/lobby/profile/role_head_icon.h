/// What a player can choose as a head icon: a portrait, or their Facebook picture.
#pragma once

#include <string>
#include <vector>

#include "engine/task.h"

namespace dl {

struct RoleHeadIcon {
  static constexpr int kFacebook = 0;

  int index = kFacebook;  ///< Key of the row in "headPortrait".
  std::string icon;       ///< The portrait's sprite.
};

/// Every portrait but row 0, which is the default picture.
std::vector<RoleHeadIcon> PortraitChoices();

/// Empty when the player has no picture, or is not logged into Facebook.
Task<std::string> FacebookPictureAddress();

}  // namespace dl
