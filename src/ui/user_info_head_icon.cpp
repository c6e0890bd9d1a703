/*
 * Decides by the length of the icon text between a built-in portrait and a download. Each new icon
 * first cancels the download before it, so that a late picture cannot replace a newer choice.
 */
#include "ui/user_info_head_icon.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/widgets/image.h"
#include "ui/pictures.h"
#include "ui/url_text.h"

namespace dl {
namespace {

constexpr std::size_t kLongestPortraitId = 5;
constexpr std::string_view kFirstPortrait = "1";

}  // namespace

bool IsPictureAddress(std::string_view icon) {
  // Five characters, as in "12345", are still a portrait's id; six make an address.
  return icon.size() > kLongestPortraitId;
}

void UserInfoHeadIcon::setHeadIcon(std::string_view icon) {
  loader_.Cancel();
  if (!IsPictureAddress(icon)) {
    // A player without an icon gets portrait "1".
    headIcon->SetSprite(PortraitSprite(icon.empty() ? kFirstPortrait : icon));
    return;
  }
  const std::string url = Util::decodeUrl(icon);
  Log::Info(url);
  loader_.LoadUrl(url, [this](const Sprite& picture) { loadHeadIconBk(picture); });
}

void UserInfoHeadIcon::loadHeadIconBk(const Sprite& picture) const {
  headIcon->SetSprite(picture);
}

void Util::setHeadIcon(Image& image, std::string_view icon) {
  auto& component = image.Object().GetOrAddComponent<UserInfoHeadIcon>();
  // An image that the component already has is kept.
  if (!component.headIcon) component.headIcon = image;
  component.setHeadIcon(icon);
}

}  // namespace dl
