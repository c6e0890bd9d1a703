/*
 * Shows one battle mode with its entry cost and bonuses, and starts that mode on a tap. The row
 * given to init is kept in battleTypes_, which both RefreshBonuses and the button read later, so
 * init has to come before either.
 */
#include "lobby/modes/game_collection_frame_c_unit.h"

#include "battle/battle_start.h"
#include "data/localization/localization_text.h"
#include "engine/scene_object.h"
#include "engine/widgets/button.h"
#include "lobby/modes/mode_rules.h"
#include "net/remote/res_loader.h"
#include "shell/player/game_info.h"

namespace dl {

void GameCollectionFrameCUnit::Awake() {
  btnBegain_->onClick.Add(*this, &GameCollectionFrameCUnit::onBegainClick);
}

void GameCollectionFrameCUnit::init(const BattleTypesRow& row) {
  battleTypes_ = row;
  titleText_->SetKeyString(row.name);

  const std::string cost = EntryCostText(row.sub.num);
  textChangeTitle_->SetText(cost);
  textChange_->SetText(cost);
  const Sprite costItem = ResLoader::loadSprite(Atlas::kItem, std::to_string(row.sub.id));
  imgChargeTitle_->SetSprite(costItem);
  imgCharge_->SetSprite(costItem);

  RefreshBonuses();
}

void GameCollectionFrameCUnit::RefreshBonuses() {
  // Only the first reward counts, and an empty list gives 0, which hides the bonus.
  const std::int64_t coupons = battleTypes_.reward.empty() ? 0 : battleTypes_.reward.front().num;
  bonusCouponObj_->SetActive(coupons != 0);
  // The player's multiplier is read at this moment, so 5 coupons at a multiplier of 2 show as 10
  // until the next refresh. Gold below is shown unmultiplied.
  textBonusCoupon_->SetText(CouponBonusText(coupons * GameInfo::Stuff().CouponMult()));

  const int gold = battleTypes_.coin.empty() ? 0 : battleTypes_.coin.front();
  bonusGoldObj_->SetActive(gold != 0);
  textBonusGold_->SetNumber(gold);
}

void GameCollectionFrameCUnit::onBegainClick() {
  StartBattle(battleTypes_.id);
}

}  // namespace dl
