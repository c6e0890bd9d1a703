/// A cell of the carnival's list: one task, with its reward and what can be done about it.
#pragma once

#include "data/tables/rows.h"
#include "ui/list/ui_loop_item.h"

namespace dl {

class Button;
class Image;
class Text;

class ActCarnivalUnit : public UILoopItemOf<CarnivalTaskRow> {
 protected:
  void Show(const CarnivalTaskRow& task) override;

 private:
  void OnReciveClick();
  void OnGoToClick();

  Ref<SceneObject> goCouponBk_;
  Ref<SceneObject> goGOldBk_;
  Ref<Text> textName_;
  Ref<Text> textDesc_;
  Ref<Image> sprAward_;
  Ref<Text> textAwardNum_;
  Ref<Button> btnGoTo_;
  Ref<Button> btnRecive_;
  Ref<SceneObject> nodeRecived_;

  DL_COMPONENT(ActCarnivalUnit, UILoopItem, goCouponBk_, goGOldBk_, textName_, textDesc_, sprAward_,
               textAwardNum_, btnGoTo_, btnRecive_, nodeRecived_, OnReciveClick, OnGoToClick)
};

}  // namespace dl
