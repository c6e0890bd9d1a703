#include "lobby/profile/picker_cells.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/pictures.h"

namespace dl {

void RoleCreatItem::Show(const RoleHeadIcon& entry) {
  picture_.Cancel();
  // For the Facebook entry this is the default picture, which stands in until the real one comes.
  icon_->SetSprite(PortraitSprite(std::to_string(entry.index)));
  if (entry.index == RoleHeadIcon::kFacebook) getFbIcon();
}

Task<> RoleCreatItem::getFbIcon() {
  const ListEntry askedFor = GetData();
  const std::string address = co_await FacebookPictureAddress();
  if (address.empty() || GetData() != askedFor) co_return;
  picture_.LoadUrl(address, [this](const Sprite& picture) { icon_->SetSprite(picture); });
}

void RoleCreatUnionItem::Show(const AllianceRow& row) {
  icon_->SetSprite(UnionLogo(row.id));
  if (unionName_) unionName_->SetText(UnionName(row.id));
}

void RoleCreatUnionItem::SetSelected(bool selected) {
  if (select_) select_->SetActive(selected);
}

}  // namespace dl
