/*
 * Runs the coupon shop tab: the ad offer with its daily limit, the running counter and the list of
 * goods. The ad's state is not kept here; TodaysQuota works it out anew from the day's record for
 * each refresh and each tap. Once an ad is watched, PlayAD reports it to the server and then calls
 * refreshPlayAd, which redraws the offer from the updated quota. Two named routines tick once a
 * second, and refreshPlayAd stops both before starting what the new state needs.
 */
#include "lobby/shop/recharge_unit.h"

#include <utility>
#include <vector>

#include "ads/ad_manager.h"
#include "data/localization/localization.h"
#include "data/localization/localization_text.h"
#include "data/tables/static_data.h"
#include "engine/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "foundation/parse.h"
#include "foundation/time/time_extension.h"
#include "lobby/shop/shop_ad_quota.h"
#include "net/clock/server_time.h"
#include "net/http/network_manager.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/list/ui_loop_list.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

/// What the server and the day's record call the shop's ad.
constexpr std::string_view kShopAdKind = "1";
constexpr int kMidnight = 24;
constexpr char kRemainTimeRoutine[] = "updateRemainTime";
constexpr char kPlayWinNumRoutine[] = "updatePlayWinNum";

// `used` stays empty when there is no record for today or it has no entry for the shop's ad.
// IsUsedUp relies on the difference: with a cap of 0, an empty `used` still offers an ad, while a
// `used` of 0 does not.
ShopAdQuota TodaysQuota() {
  ShopAdQuota quota{.cap = static_cast<int>(StaticData::Stuff().BaseTable()["adsShopTimes"])};
  const DailyRecordData* const today = GameInfo::Stuff().dailyManager.Today();
  if (today && today->ad.contains(kShopAdKind)) quota.used = today->ad.at(kShopAdKind);
  return quota;
}

}  // namespace

void RechargeUnit::RefreshUnit() {
  refreshPlayAd();
  showExchangeStore();
}

void RechargeUnit::refreshPlayAd() {
  // The countdown and the "used/cap" text share textTime_, so a countdown left running would
  // overwrite that text within a second.
  StopRoutine(kRemainTimeRoutine);
  StopRoutine(kPlayWinNumRoutine);
  StartRoutine(kPlayWinNumRoutine, updatePlayWinNum());
  textOnceReward_->SetText(fmt::format("{}", StaticData::Stuff().BaseTable()["adsShopNum"]));
  // This runs again after each watched ad. Without clearing, the handlers would pile up and one
  // tap would start PlayAD several times.
  btnPlayAd_->onClick.Clear();
  btnPlayAd_->onClick.Add(*this, &RechargeUnit::onBtnPlayAdClick);

  const ShopAdQuota quota = TodaysQuota();
  // With a cap of 5 and 2 used, the bar stands at 0.4 and the text reads "2/5". At 5 used, the bar
  // drops to 0 and the countdown replaces the text.
  procTime_->SetValue(quota.Share());
  textTimeLabel_->SetKeyString(quota.IsUsedUp() ? "KX_SHOP_AD_RENEWS" : "KX_SHOP_AD_TODAY");
  // It only looks disabled, so that it works again as soon as midnight has passed.
  btnPlayAd_->SetColor(quota.IsUsedUp() ? Color{0.6F, 0.6F, 0.6F, 1} : Color());
  if (quota.IsUsedUp()) {
    StartRoutine(kRemainTimeRoutine, updateRemainTime());
  } else {
    textTime_->SetText(fmt::format("{}/{}", quota.used.value_or(0), quota.cap));
  }
}

// The loop has no end of its own; refreshPlayAd stops it by name.
Routine RechargeUnit::updateRemainTime() {
  for (;;) {
    textTime_->SetText(TimeExtension::ToStringHour(ServerTime::Countdown(kMidnight)));
    co_yield Wait::Seconds(1);
  }
}

Routine RechargeUnit::updatePlayWinNum() {
  // Server times are in milliseconds and the counter is in seconds: an opening at 5,000 and a
  // clock at 65,000 show 60. The opening is read once per start, so the player must already be
  // logged in to a game server.
  const std::int64_t opening =
      GameInfo::Stuff().loginedGameServerInfo.value().time / TimeSpan::kMillisPerSecond;
  for (;;) {
    textCouponNum_->SetNumber(ServerTime::Tickets() / TimeSpan::kMillisPerSecond - opening);
    co_yield Wait::Seconds(1);
  }
}

// The greyed button still takes taps, so the quota is checked again here.
void RechargeUnit::onBtnPlayAdClick() {
  if (!TodaysQuota().IsUsedUp()) PlayAD();
}

Task<> RechargeUnit::PlayAD() {
  if (!ADManager::IsAnyAdPreloaded()) {
    Log::Info("ad not ready");
    Util::Dialog(DialogStyle::DS_ConfirmOnly, Localization::Get("KX_NOTICE"),
                 Localization::Get("ad_not_ready"));
    co_return;
  }
  // An ad that was not watched to its end leaves here, before the server hears of it, so it does
  // not use up the quota.
  if (!co_await ADManager::ShowNextAdAsync()) {
    Log::Info("player skiped ad");
    co_return;
  }
  Log::Info("player watched ad");
  co_await NetworkManager::Stuff().RequestAllowLogicFailAsync<NetBaseMsg>(GameHttp::NewKxAD,
                                                                          {{"t", kShopAdKind}});
  refreshPlayAd();
}

void RechargeUnit::showExchangeStore() {
  // Assigned rather than added, so repeated refreshes leave a single handler.
  uiList_->onSelectedEvent = [this](UILoopItem& cell) { OnItemSelectedEventHandler(cell); };
  std::vector<StoreItemData> entries;
  for (const std::string& key : StaticData::Stuff().ExchangeItemsTable().Keys()) {
    // The ids are keys of the exchange table, so they match the cell's lookup only while
    // curStoreType_ is ExchangeStore.
    entries.push_back({curStoreType_, ParseInt(key)});
  }
  uiList_->Data(std::move(entries));
}

void RechargeUnit::OnItemSelectedEventHandler(UILoopItem& cell) {
  AudioManager::PlaySe(Sounds::kUiClick);
  const int id = cell.GetData().As<StoreItemData>().id;
  Log::Error(fmt::format("选择的单元数据为:StoreItemData {}", id));
  UIEngine::Stuff().Forward(PageName::kExchangeConfirmPage,
                            StaticData::Stuff().ExchangeItemsTable()[id]);
}

void RechargeUnit::onEditorAdressClick() {
  AudioManager::PlaySe(Sounds::kClick);
  UIEngine::Stuff().Forward(PageName::kAdressEditorPage);
}

}  // namespace dl
