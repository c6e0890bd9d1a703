// Rewards for watched ads, each kind a few times a day.
#include "localserver/commands/groups.h"

namespace dl::server {
namespace {

constexpr int kShopAd = 1;
constexpr int kScorePageAd = 2;

/// Counts the ad in today's record, up to the limit that the table "base" has under `limitKey`.
void CountAd(Call& call, const std::string& counter, const char* limitKey) {
  Require(call.player->Today(counter) < call.tables.Setting(limitKey), error::kAdLimit);
  call.player->AddToday(counter, 1);
}

JsonData ConfirmAd(Call& call) {
  const int kind = call.Number("t");
  Require(kind == kShopAd || kind == kScorePageAd, error::kBadRequest);
  CountAd(call, "ad." + std::to_string(kind),
          kind == kShopAd ? "adsShopTimes" : "adsBattleResultTimes");
  if (kind == kShopAd) call.player->Give(kCoupons, call.tables.Setting("adsShopNum"), "ad");
  // The client reads this payload as a record.
  return JsonData::Object();
}

/// The coins held are not checked: a late win may have raised them while the ad was playing.
JsonData ConfirmFreeCoinsAd(Call& call) {
  CountAd(call, "gladTime", "adNocoinNum");
  call.player->Give(kCoins, call.tables.Setting("adNocoinReward"), "ad");
  return kDone;
}

}  // namespace

Commands AdCommands() {
  return {{"/ad/submit", Access::Role, ConfirmAd},
          {"/ad/gladTime", Access::Role, ConfirmFreeCoinsAd}};
}

}  // namespace dl::server
