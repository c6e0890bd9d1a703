/// Shows a player's icon: one of the built-in portraits, or a picture from the web.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "net/remote/picture_loader.h"

namespace dl {

class Image;

/// Whether a player's icon text is an encoded picture address rather than a portrait's id.
bool IsPictureAddress(std::string_view icon);

class UserInfoHeadIcon : public Component {
 public:
  Ref<Image> headIcon;

  /// The old picture stays until a download has come, and for good if that fails. A download is
  /// ignored when another icon has been set since.
  void setHeadIcon(std::string_view icon);

 private:
  void loadHeadIconBk(const Sprite& picture) const;

  PictureLoader loader_{*this};

  DL_COMPONENT(UserInfoHeadIcon, Component, headIcon)
};

namespace Util {

/// Gives the image a `UserInfoHeadIcon` if it has none, and sets that.
void setHeadIcon(Image& image, std::string_view icon);

}  // namespace Util
}  // namespace dl
