/// Shows the chosen goods and where they would be sent, and makes the exchange.
#pragma once

#include "lobby/shop/goods_confirm_page.h"

namespace dl {

class ExchangeConfirmPage : public GoodsConfirmPage {
 public:
  void OnCreate() override;
  void OnNavigatedTo() override;

 private:
  Task<> onOkClick() override;
  void onEditorAdressClick();
  void ShowAddress();

  Ref<Button> btnEditorAdress_;
  Ref<Text> textPlayerName_;
  Ref<Text> textPlayerAdd_;
  Ref<Text> textPlayerTel_;
  Ref<Text> textPlayerMail_;
  Ref<SceneObject> noAddress_;

  DL_COMPONENT(ExchangeConfirmPage, GoodsConfirmPage, btnEditorAdress_, textPlayerName_,
               textPlayerAdd_, textPlayerTel_, textPlayerMail_, noAddress_)
};

}  // namespace dl
