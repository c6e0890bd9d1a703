/// The player's latest bets in the weekly draw, the newest first.
#pragma once

#include <vector>

#include "lobby/treasure/crazy_treasure_record_item.h"
#include "ui/page.h"

namespace dl {

class TopTabBarUnit;
class UILoopList;

class CrazyTreasureRecordPage : public Page {
 public:
  void OnCreate() override;
  void OnNavigatedTo() override;

 private:
  /// Builds the list anew from the first page, showing each page as it comes.
  Task<> reqCTInfo();
  void sortLst();
  void onRuleClick();
  void onBackClick();

  Ref<TopTabBarUnit> topUntil_;
  Ref<Button> btnRule_;
  Ref<Button> btnBack_;
  Ref<UILoopList> uiList_;
  Ref<SceneObject> noData_;

  std::vector<ListedBet> lst_;
  int page_ = 1;  ///< The next to ask for.

  DL_COMPONENT(CrazyTreasureRecordPage, Page, topUntil_, btnRule_, btnBack_, uiList_, noData_)
};

}  // namespace dl
