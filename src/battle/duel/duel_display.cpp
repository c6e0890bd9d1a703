#include "battle/duel/duel_display.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/player/role_data.h"
#include "ui/pictures.h"
#include "ui/user_info_head_icon.h"

namespace dl {

void ShowPlayer(const RoleData& player, Text& name, Image& head, Image& nation) {
  name.SetText(player.name);
  // A picture from the web may be slow or never come, and the last player's must not stand in.
  head.SetSprite(PortraitSprite({}));
  Util::setHeadIcon(head, player.Icon());
  nation.SetSprite(UnionLogo(player.union_));
}

void ShowReward(int itemId, int num, Image& picture, Text& amount) {
  picture.SetSprite(ItemSprite(itemId));
  amount.SetNumber(num);
}

}  // namespace dl
