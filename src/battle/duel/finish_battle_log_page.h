/// The history: the player's last battles, newest first.
#pragma once

#include "ui/page.h"

namespace dl {

class Button;
class UILoopList;

class FinishBattleLogPage : public Page {
 public:
  void OnNavigatedTo() override;
  void OnCreate() override;

  void RefreshPage() { toGetRecord(); }
  void onClloseClick();

 private:
  Task<> toGetRecord();

  Ref<Button> btnBack_;
  Ref<UILoopList> recordList_;

  DL_COMPONENT(FinishBattleLogPage, Page, btnBack_, recordList_)
};

}  // namespace dl
