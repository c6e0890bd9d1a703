/// The lobby's coupon shop tab: the goods, a rewarded ad, and the way to the address form.
#pragma once

#include "lobby/shop/store_item.h"
#include "lobby/tab_unit.h"

namespace dl {

class LocalizationText;
class Slider;
class UILoopList;

class RechargeUnit : public TabUnit {
 public:
  void RefreshUnit() override;
  void refreshPlayAd();
  void showExchangeStore();

 private:
  void onBtnPlayAdClick();
  Task<> PlayAD();
  void OnItemSelectedEventHandler(UILoopItem& cell);
  void onEditorAdressClick();

  Routine updateRemainTime();
  Routine updatePlayWinNum();

  Ref<UILoopList> uiList_;
  Ref<Text> textCouponNum_;  ///< The seconds since the game server opened.
  Ref<Text> textOnceReward_;
  Ref<Button> btnPlayAd_;
  Ref<Slider> procTime_;
  Ref<Text> textTime_;
  Ref<LocalizationText> textTimeLabel_;
  Ref<Button> btnEditorAdress_;
  StoreType curStoreType_ = StoreType::ExchangeStore;

  DL_COMPONENT(RechargeUnit, Component, uiList_, textCouponNum_, textOnceReward_, btnPlayAd_,
               procTime_, textTime_, textTimeLabel_, btnEditorAdress_, curStoreType_,
               onEditorAdressClick)
};

}  // namespace dl
