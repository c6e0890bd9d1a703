/*
 * Decides on ads from the limits in the table, today's record and the player's coins. It only
 * answers questions: the caller makes the draw, plays the ad and counts it.
 */
#include "battle/duel/ad_offers.h"

#include <string_view>

#include "data/tables/static_data.h"
#include "shell/player/game_info.h"

namespace dl::AdOffers {
namespace {

int Setting(std::string_view key) {
  return static_cast<int>(StaticData::Stuff().BaseTable()[key]);
}

}  // namespace

// A day without a record, or without this kind of ad in it, counts as no ads seen. With a limit of
// 3, a count of 3 rules out another, whatever the draw.
bool ScoreAdIsDue(int draw) {
  const DailyRecordData* const today = GameInfo::Stuff().dailyManager.Today();
  const bool hadEnough = today && today->ad.contains(kScoreAdKind) &&
                         today->ad.at(kScoreAdKind) >= Setting("adsBattleResultTimes");
  return !hadEnough && draw <= Setting("adsBattleResultProbability");
}

bool FreeCoinsAreDue() {
  GameInfo& player = GameInfo::Stuff();
  const DailyRecordData* const today = player.dailyManager.Today();
  return (today ? today->gladTime : 0) < Setting("adNocoinNum") &&
         player.itemManager.Coin() < Setting("adNocoin");
}

int FreeCoins() {
  return Setting("adNocoinReward");
}

}  // namespace dl::AdOffers
