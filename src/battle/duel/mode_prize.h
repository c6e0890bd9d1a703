/// What a duel pays.
#pragma once

namespace dl {

struct ModePrize {
  int coins = 0;      ///< For the winner.
  int rewardId = 0;   ///< The item that both players get: coupons, in every mode so far.
  int rewardNum = 0;  ///< Times the player's present coupon multiplier.
};

/// Fails for a mode that "battleTypes" lacks, or that lists no coins or no reward.
ModePrize PrizeOf(int modeId);

}  // namespace dl
