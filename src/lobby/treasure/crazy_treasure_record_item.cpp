/*
 * Draws one bet of the record list and carries out its refund. Show looks up the prize and hands
 * the bet's state to ShowState, which decides the panels, the description and the coupon amount.
 * The bet is shared with the list, so onBtnGetClick writes the refund into the bet itself and then
 * redraws the cell.
 */
#include "lobby/treasure/crazy_treasure_record_item.h"

#include <utility>

#include "data/localization/localization.h"
#include "data/tables/item_ids.h"
#include "data/tables/static_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/treasure/treasure_rules.h"
#include "net/http/network_manager.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"

namespace dl {

void CrazyTreasureRecordItem::Show(const ListedBet& bet) {
  // Has to come before ShowState, which takes the price and the prize's name from it.
  curCT_ = &StaticData::Stuff().TreasureTable()[bet->time];
  ctdata_ = bet;
  textCTNum_->SetText("NO." + DrawLabel(bet->time, bet->key));
  textDateTime_->SetText(PeriodStart(bet->time).ToString("yyyy-MM-dd"));
  ShowState(bet->val);
}

void CrazyTreasureRecordItem::ShowState(int state) {
  using namespace BetState;
  const bool returned = state == Refundable || state == Refunded;
  const bool won = state == Won || state == WonAndSettled;
  // A waiting bet and a refundable one share this panel; the button on the next line tells them
  // apart.
  getTicket_->SetActive(state == Waiting || state == Refundable);
  btnGet_->SetShown(state == Refundable);
  goState4_->SetActive(state == Refunded);
  lose_->SetActive(state == Lost);
  win_->SetActive(won);

  if (state == Waiting) {
    const DateTime deadline = PeriodDeadline(ctdata_->time);
    Describe("", Localization::Format("KX_TREASURE_record_3", deadline.ToString()));
  } else if (state == Lost) {
    Describe("", Localization::Get("KX_TREASURE_record_7"));
  } else if (returned) {
    Describe(Localization::Get("KX_TREASURE_record_1"), "");
  } else if (won) {
    Describe("", Localization::Format("KX_TREASURE_record_5", Localization::Pick(curCT_->name)));
  }

  const int price = curCT_->item.num;
  // For a price of 5, a waiting bet shows a red "-5" for the coupons spent, and a returned one a
  // green "5".
  if (state == Waiting) {
    textTicket_->SetText(fmt::format("<color=#ff0000>-{}</color>", price));
  } else if (returned || state == Won) {
    textTicket_->SetText(fmt::format("<color=#00ff00>{}</color>", price));
  }
}

void CrazyTreasureRecordItem::Describe(std::string shortText, std::string longText) {
  textDEsc_->SetText(std::move(shortText));
  textDEscLong_->SetText(std::move(longText));
}

Task<> CrazyTreasureRecordItem::onBtnGetClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  // By the time of the reply, this cell may be showing another bet.
  const ListedBet bet = ctdata_;
  // Read before the wait for the same reason: curCT_ follows whichever bet the cell shows.
  const int price = curCT_->item.num;
  co_await NetworkManager::Stuff().RequestMustSuccessAsync(
      GameHttp::CTCancel, {{"time", bet->time}, {"key", bet->key}});
  // Changes the object that the list holds too, so the new state survives scrolling.
  bet->val = BetState::Refunded;
  // Draws the cell's present bet, not necessarily the refunded one. If the cell has moved on, it
  // merely shows the same content again.
  Show(ctdata_);
  Util::SinglePromptItem(Localization::Get("KX_REFUND"), ItemIds::kCoupon, price);
}

}  // namespace dl
