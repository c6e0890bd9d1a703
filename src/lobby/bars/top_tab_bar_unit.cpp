/*
 * Fills the bar from the player's role and item counts, and watches neither for changes.
 * RefreshUnit ends with RefreshValue, so a full refresh covers the counts, while RefreshValue
 * leaves portrait, name and union alone.
 */
#include "lobby/bars/top_tab_bar_unit.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/player/game_info.h"
#include "ui/pictures.h"
#include "ui/user_info_head_icon.h"

namespace dl {

void TopTabBarUnit::RefreshUnit() {
  const RoleData& role = GameInfo::Stuff().Role();
  Util::setHeadIcon(*headIcon_, role.Icon());
  roleName_->SetText(role.name);
  unionIcon_->SetSprite(UnionLogo(role.union_));
  RefreshValue();
}

void TopTabBarUnit::RefreshValue() {
  const ItemManager& items = GameInfo::Stuff().itemManager;
  coinValue_->SetNumber(items.Coin());
  cardValue_->SetNumber(items.Card());
}

}  // namespace dl
