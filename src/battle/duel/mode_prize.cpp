/*
 * Takes the first coin and reward entries of the mode's row; only the reward is multiplied, so 3
 * at multiplier 2 gives 6.
 */
#include "battle/duel/mode_prize.h"

#include "data/tables/static_data.h"
#include "shell/player/game_info.h"

namespace dl {

ModePrize PrizeOf(int modeId) {
  const BattleTypesRow& mode = StaticData::Stuff().BattleTypesTable()[modeId];
  const auto& reward = mode.reward.at(0);
  return {.coins = mode.coin.at(0),
          .rewardId = reward.id,
          .rewardNum = reward.num * GameInfo::Stuff().CouponMult()};
}

}  // namespace dl
