/// A cell of the list of bets: how the bet stands, and its refund if one is due.
#pragma once

#include <memory>
#include <string>

#include "lobby/treasure/treasure_records.h"
#include "ui/list/ui_loop_item.h"

namespace dl {

class Button;
class Text;
struct TreasureRow;

/// A cell shares its bet with the list, so that a refund is still seen after scrolling.
using ListedBet = std::shared_ptr<CTRecordSubData>;

class CrazyTreasureRecordItem : public UILoopItemOf<ListedBet> {
 private:
  void Show(const ListedBet& bet) override;
  void ShowState(int state);
  void Describe(std::string shortText, std::string longText);
  Task<> onBtnGetClick();

  Ref<Text> textCTNum_;
  Ref<Text> textDateTime_;
  Ref<Text> textDEsc_;
  Ref<Text> textDEscLong_;
  Ref<Text> textTicket_;
  Ref<SceneObject> goState4_;
  Ref<SceneObject> getTicket_;
  Ref<SceneObject> win_;
  Ref<SceneObject> lose_;
  Ref<Button> btnGet_;

  ListedBet ctdata_;
  const TreasureRow* curCT_ = nullptr;

  DL_COMPONENT(CrazyTreasureRecordItem, UILoopItem, textCTNum_, textDateTime_, textDEsc_,
               textDEscLong_, textTicket_, goState4_, getTicket_, win_, lose_, btnGet_,
               onBtnGetClick)
};

}  // namespace dl
