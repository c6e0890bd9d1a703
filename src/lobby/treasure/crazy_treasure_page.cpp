/*
 * Runs the page of the weekly draw. Each arrival loads the draw, the player's bets and the recent
 * winners through reqCTInfo, and only a complete load replaces what is shown. From then on the
 * winner ticker is stepped by its clip through CrazyTreasureAnimEvent, while a routine counts down
 * to the deadline and reloads when it is reached. A placed bet takes the same path: toBet reloads
 * everything instead of changing the shown values itself.
 */
#include "lobby/treasure/crazy_treasure_page.h"

#include <utility>

#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "foundation/time/time_extension.h"
#include "lobby/bars/top_tab_bar_unit.h"
#include "lobby/treasure/rule_info_page.h"
#include "lobby/treasure/treasure_requests.h"
#include "lobby/treasure/treasure_rules.h"
#include "net/clock/server_time.h"
#include "net/http/network_manager.h"
#include "net/remote/res_loader.h"
#include "platform/runtime_info.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr int kWinnersAskedFor = 10;
constexpr float kTimedTickerSeconds = 5;
constexpr Color kGreyedOut{0.5F, 0.5F, 0.5F, 1};
constexpr char kCountdownRoutine[] = "refreshDate";

void ShowPrize(const TreasureRow& prize, Ref<Image> image, PictureLoader& loader) {
  // A download for the former prize must not finish late and replace the new picture.
  loader.Cancel();
  if (!prize.localIcon.empty()) {
    image->SetShown(true);
    image->SetSprite(ResLoader::loadSprite(Atlas::kShopIcon, prize.localIcon));
  } else if (!prize.netIcon.empty()) {
    image->SetShown(true);
    loader.LoadUrl(prize.netIcon, [image](const Sprite& picture) { image->SetSprite(picture); });
  }
}

}  // namespace

void CrazyTreasurePage::OnCreate() {
  btnRule_->onClick.Add(*this, &CrazyTreasurePage::onRuleClick);
  btnCurItemDetail_->onClick.Add(*this, &CrazyTreasurePage::onCurItemDetailClick);
  btnBet_->onClick.Add(*this, &CrazyTreasurePage::onBetClick);
  btnBack_->onClick.Add(*this, &CrazyTreasurePage::onBackClick);
  btnRecords_->onClick.Add(*this, &CrazyTreasurePage::onRecordClick);
  // The clip's event reaches the page through this pointer, so it has to be set before the ticker
  // first plays.
  goLast_->Require<CrazyTreasureAnimEvent>().ctpage = this;
}

void CrazyTreasurePage::OnNavigatedTo() {
  topUntil_->RefreshUnit();
  LoadOnArrival([this] { return reqCTInfo(); });
}

Task<> CrazyTreasurePage::reqCTInfo() {
  goLoadFailed_->SetActive(false);
  try {
    co_await LoadDraw();
  } catch (const Exception&) {
    // LoadDraw changes no member before its last request has succeeded, so after a failed reload
    // the former draw is still valid and stays on view. The failure notice appears only when there
    // is neither a draw nor the "no draw" panel to show.
    goLoadFailed_->SetActive(!goCur_->ActiveSelf() && !goNoCT_->ActiveSelf());
    // Rethrown so that the caller still learns of the failure; the two refreshes below are
    // skipped.
    throw;
  }
  refreshlastCTAnim();
  refreshCurCT();
}

Task<> CrazyTreasurePage::LoadDraw() {
  NetworkManager& network = NetworkManager::Stuff();
  const auto draw =
      co_await network.RequestMustSuccessAsync<std::optional<CrazyTreasureData>>(GameHttp::CTData);
  auto bets = co_await RequestBets(1);
  auto winners = co_await network.RequestMustSuccessAsync<std::vector<CTWinningData>>(
      GameHttp::CTWinnings, {{"size", kWinnersAskedFor}});
  const Table<TreasureRow>& prizes = StaticData::Stuff().TreasureTable();
  // The ticker always reads an entry, so an empty reply is replaced by placeholders that use the
  // first prize in the table.
  if (winners.empty()) winners = PlaceholderWinners(prizes.GetRowAtIndex(0).id);

  // All or nothing, so that a bet is always judged by the draw that the player sees.
  curCT_ = draw ? &prizes[draw->sign] : nullptr;
  curCTData_ = draw;
  records_ = std::move(bets);
  ctWinningsLst_ = std::move(winners);
  // Any value but kTickerStopped lets the ticker step, so a successful load also revives one that
  // was stopped.
  winningsShowIndex_ = 0;
}

void CrazyTreasurePage::refreshlastCTAnim() {
  if (winningsShowIndex_ != kTickerStopped) ShowNextWinner("UID: ", "");
}

Routine CrazyTreasurePage::refreshlastCT() {
  while (!ctWinningsLst_.empty()) {
    ShowNextWinner("[UID: ", "]");
    co_yield Wait::Seconds(kTimedTickerSeconds);
  }
}

void CrazyTreasurePage::ShowNextWinner(std::string_view beforeId, std::string_view afterId) {
  // The ticker stays stopped if the winner has no prize, or it would fail again at every step.
  int index = std::exchange(winningsShowIndex_, kTickerStopped);
  // Wraps round at the end of the list: with 3 winners the indices run 0, 1, 2, and the stored 3
  // becomes 0. The list must not be empty, since entry 0 is read without a further check.
  if (index < 0 || index >= std::ssize(ctWinningsLst_)) index = 0;
  const CTWinningData& winner = ctWinningsLst_[index];
  lastCT_ = &StaticData::Stuff().TreasureTable()[winner.time];

  goLast_->SetActive(true);
  textLastItemName_->SetText(Localization::Pick(lastCT_->name));
  ShowPrize(*lastCT_, imgLastItemIcon_, lastPicture_);
  textLastCTNum_->SetText("NO." + DrawLabel(winner.time, winner.key));
  textLastWinner_->SetText(winner.name);
  textLastWinnerID_->SetText(fmt::format("{}{}{}", beforeId, MaskedUid(winner.uid), afterId));
  // Reached only when everything above succeeded; this is what takes the ticker out of its stopped
  // state.
  winningsShowIndex_ = index + 1;
}

void CrazyTreasurePage::refreshCurCT() {
  // The old countdown belongs to the former draw, and when no draw is running it must not go on at
  // all.
  StopRoutine(kCountdownRoutine);
  goCur_->SetActive(curCTData_.has_value());
  goNoCT_->SetActive(!curCTData_);
  // Everything below reads curCTData_ and curCT_, which are set together.
  if (!curCTData_) return;

  const CrazyTreasureData& draw = *curCTData_;
  textCurItemName_->SetText(Localization::Pick(curCT_->name));
  textCurItemDesc_->SetText(Localization::Pick(curCT_->des));
  ShowPrize(*curCT_, imgCurItemIcon_, curPicture_);
  textCurCTNum_->SetText("No." + DrawLabel(draw.sign, draw.key));
  textCurProc_->SetText(fmt::format("<color=#6b79e0>{}</color>/{}", draw.num, curCT_->musr));
  // A `num` of 30 with a `musr` of 120 fills a quarter of the bar. A `musr` of 0 gives an empty
  // bar instead of a division by zero.
  sliderProc_->SetValue(
      curCT_->musr > 0 ? static_cast<float>(draw.num) / static_cast<float>(curCT_->musr) : 0);
  textCurPrice_->SetNumber(curCT_->item.num);
  textCurDeadLine_->SetText(Localization::Get("KX_TREASURE_main_4") +
                            PeriodDeadline(draw.sign).ToString());
  StartRoutine(kCountdownRoutine, refreshDate());

  // Only the colours and the label change. The button still takes taps, and onBetClick passes
  // hasBet to BetRefusal to judge them.
  const bool placed = hasBet();
  btnBetBk_->SetColor(placed ? kGreyedOut : kWhite);
  btnBetText_->SetColor(placed ? kGreyedOut : kWhite);
  btnBetText_->SetText(Localization::Get(placed ? "KX_TREASURE_main_11" : "KX_TREASURE_main_7"));
}

Routine CrazyTreasurePage::refreshDate() {
  // Copied, because the routine must keep to the period it was started for.
  const int period = curCTData_.value().sign;
  const DateTime deadline = PeriodDeadline(period);
  for (;;) {
    const DateTime now = ServerTime::Now();
    textCurRemainTime_->SetText(TimeExtension::ToStringDay(deadline - now));
    // Checked after the text is set, so the last text shown is the one for the deadline itself.
    if (now >= deadline) break;
    co_yield Wait::Seconds(1);
  }
  // Suppose period 7 ends: the field goes from 0 to 7 and the page reloads. If the reply still
  // says 7, refreshCurCT starts this routine again, which finishes at once, finds 7 already stored
  // and stops there.
  if (std::exchange(periodReloadedAtDeadline_, period) != period) reqCTInfo();
}

bool CrazyTreasurePage::hasBet() const {
  // Needs a running draw, as `value()` throws without one. Only the first page of bets is
  // searched, since LoadDraw requests no other.
  return HasBetIn(curCTData_.value(), records_);
}

// Passes three gates in order: an address on file (not required in the development editor), the
// rules of the draw, and the player's consent. An empty refusal means that the bet is allowed. The
// price is put into the question before the dialog waits, and nothing of the draw is read
// afterwards, so a reload in the meantime does no harm.
Task<> CrazyTreasurePage::onBetClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  const GameInfo& player = GameInfo::Stuff();
  if (!player.Role().address && !RuntimeInfo::IsDevelopmentEditor()) {
    UIEngine::Stuff().Forward(PageName::kAdressEditorPage);
    co_return;
  }
  const CrazyTreasureData& draw = curCTData_.value();
  const std::string_view refusal = BetRefusal(draw, *curCT_, hasBet(), player.itemManager.Card());
  if (!refusal.empty()) {
    Util::Dialog(DialogStyle::DS_ConfirmOnly, "", Localization::Get(refusal));
    co_return;
  }
  const std::string answer =
      co_await Util::DialogAsync(DialogStyle::DS_ConfirmCancel, "",
                                 Localization::Format("KX_TREASURE_record_8", curCT_->item.num));
  if (answer == kDialogOk) toBet();
}

Task<> CrazyTreasurePage::toBet() {
  // The server takes the coupons; the reply's change list brings the new count.
  co_await NetworkManager::Stuff().RequestMustSuccessAsync(GameHttp::CTSubmit);
  // The reload fetches the new bet into records_, which is what greys the button. It is not
  // awaited, so the top bar does not wait for it.
  reqCTInfo();
  topUntil_->RefreshUnit();
}

void CrazyTreasurePage::onRuleClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  // RuleInfoPage reads its parameter as a `std::string`, so the key is passed as exactly that
  // type.
  UIEngine::Stuff().Forward<RuleInfoPage>(std::string(kTreasureRulesKey));
}

void CrazyTreasurePage::onRecordClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  UIEngine::Stuff().Forward(PageName::kCrazyTreasureRecordPage);
}

void CrazyTreasurePage::onBackClick() {
  AudioManager::PlaySe(Sounds::kClose);
  Close(std::string());
  // Clip events that still arrive now do nothing until the next successful load.
  winningsShowIndex_ = kTickerStopped;
}

void CrazyTreasurePage::onPersonalInfoClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  UIEngine::Stuff().Forward(PageName::kAdressEditorPage);
}

}  // namespace dl
