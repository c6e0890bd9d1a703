/// How the pages around the board show a player and a reward.
#pragma once

namespace dl {

class Image;
class Text;
struct RoleData;

/// Fills the parts of a "Unit/DuelPlayer". An unknown icon or union gets a default picture.
void ShowPlayer(const RoleData& player, Text& name, Image& head, Image& nation);

void ShowReward(int itemId, int num, Image& picture, Text& amount);

}  // namespace dl
