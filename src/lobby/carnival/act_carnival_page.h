/// The carnival: a bar of reward boxes, the seven days, and the tasks of the chosen day.
#pragma once

#include <vector>

#include "ui/page.h"

namespace dl {

class ActCarnivalBoxUnit;
class ActCarnivalDayUnit;
class Button;
class Image;
class Text;
class TopTabBarUnit;
class UILoopList;

class ActCarnivalPage : public Page {
 public:
  /// Selects the day, from 1, and lists its tasks with the claimed ones last.
  void ShowDay(int day);

  void OnNavigatedTo() override;
  void OnPop() override { curSelectDay_ = 0; }

 private:
  void ShowBoxes();
  Routine CountDown();

  void OnGetStepRewardClick();
  void OnCloseClick();

  Ref<TopTabBarUnit> topUntil_;
  std::vector<Ref<ActCarnivalDayUnit>> dayUnits_;
  std::vector<Ref<ActCarnivalBoxUnit>> boxUnits_;
  Ref<UILoopList> uilist_;
  Ref<Button> btnClose_;
  Ref<Button> btnGetStepReward_;
  Ref<Button> btnGetStepRewardDis_;
  Ref<Text> textStepProc_;
  Ref<Image> imgStepProc_;
  Ref<Text> textRemainTime_;

  int curDay_ = 1;
  int curSelectDay_ = 0;  ///< Kept while the page is in the stack; 0 for none.
  int dayTaskNum_ = 0;

  DL_COMPONENT(ActCarnivalPage, Page, topUntil_, dayUnits_, boxUnits_, uilist_, btnClose_,
               btnGetStepReward_, btnGetStepRewardDis_, textStepProc_, imgStepProc_,
               textRemainTime_, OnGetStepRewardClick, OnCloseClick)
};

}  // namespace dl
