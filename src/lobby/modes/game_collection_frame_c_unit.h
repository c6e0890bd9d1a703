/// One game mode in the lobby's list: what it costs, what it pays, and the button that starts it.
#pragma once

#include "data/tables/rows.h"
#include "engine/component.h"

namespace dl {

class Button;
class Image;
class LocalizationText;
class Text;

class GameCollectionFrameCUnit : public Component {
 public:
  void init(const BattleTypesRow& row);
  /// The coupon bonus grows with the player's multiplier.
  void RefreshBonuses();

 protected:
  void Awake() override;

 private:
  void onBegainClick();

  Ref<Image> imgChargeTitle_;
  Ref<Image> imgCharge_;
  Ref<LocalizationText> titleText_;
  Ref<Text> textChangeTitle_;
  Ref<Text> textChange_;
  Ref<SceneObject> bonusGoldObj_;
  Ref<Text> textBonusGold_;
  Ref<SceneObject> bonusCouponObj_;
  Ref<Text> textBonusCoupon_;
  Ref<Button> btnBegain_;

  BattleTypesRow battleTypes_;

  DL_COMPONENT(GameCollectionFrameCUnit, Component, imgChargeTitle_, imgCharge_, titleText_,
               textChangeTitle_, textChange_, bonusGoldObj_, textBonusGold_, bonusCouponObj_,
               textBonusCoupon_, btnBegain_)
};

}  // namespace dl
