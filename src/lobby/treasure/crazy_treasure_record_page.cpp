/*
 * Lists the player's bets. Each arrival rebuilds the list page by page, wrapping each bet in a
 * shared pointer that the cells also hold, so a refund made in a cell changes the entry here.
 */
#include "lobby/treasure/crazy_treasure_record_page.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "lobby/bars/top_tab_bar_unit.h"
#include "lobby/treasure/treasure_requests.h"
#include "lobby/treasure/treasure_rules.h"
#include "ui/audio/audio_manager.h"
#include "ui/list/ui_loop_list.h"

namespace dl {
namespace {

constexpr int kLastPage = 3;

}  // namespace

void CrazyTreasureRecordPage::OnCreate() {
  btnRule_->onClick.Add(*this, &CrazyTreasureRecordPage::onRuleClick);
  btnBack_->onClick.Add(*this, &CrazyTreasureRecordPage::onBackClick);
}

void CrazyTreasureRecordPage::OnNavigatedTo() {
  topUntil_->RefreshUnit();
  LoadOnArrival([this] { return reqCTInfo(); });
}

Task<> CrazyTreasureRecordPage::reqCTInfo() {
  lst_.clear();
  for (page_ = 1; page_ <= kLastPage; ++page_) {
    // Each page is sorted in and shown before the next is requested, so the player need not wait
    // for all of them.
    const std::vector<CTRecordSubData> bets = co_await RequestBets(page_);
    for (const CTRecordSubData& bet : bets) lst_.push_back(std::make_shared<CTRecordSubData>(bet));
    sortLst();
    uiList_->Data(lst_);
    noData_->SetActive(lst_.empty());
    // A short page is the last one. If a page held 10 bets, replies of 10 and 4 would end the loop
    // after two requests.
    if (std::ssize(bets) < kBetsPerPage) break;
  }
}

void CrazyTreasureRecordPage::sortLst() {
  // Stable, so bets that IsNewerBet ranks equal keep the order in which they arrived.
  std::stable_sort(lst_.begin(), lst_.end(),
                   [](const ListedBet& a, const ListedBet& b) { return IsNewerBet(*a, *b); });
}

void CrazyTreasureRecordPage::onRuleClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
}

void CrazyTreasureRecordPage::onBackClick() {
  Close(std::string());
}

}  // namespace dl
