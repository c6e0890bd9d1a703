/*
 * Copies three item counts from the player's data into the texts, which then stand until the next
 * refresh.
 */
#include "lobby/bars/top_bar_unitl.h"

#include "engine/widgets/text.h"
#include "shell/player/game_info.h"

namespace dl {

void TopBarUnitl::refresh() {
  const ItemManager& items = GameInfo::Stuff().itemManager;
  textChipNum_->SetNumber(items.SCoin());
  textGoldNum_->SetNumber(items.Coin());
  textTicketNum_->SetNumber(items.Card());
}

}  // namespace dl
