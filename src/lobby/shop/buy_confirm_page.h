/// The older confirmation of an exchange, which also wants a linked account. No page opens it.
#pragma once

#include "lobby/shop/goods_confirm_page.h"

namespace dl {

class BuyConfirmPage : public GoodsConfirmPage {
 public:
  void OnNavigatedTo() override { ShowGoods("", ""); }

 private:
  Task<> onOkClick() override;

  DL_COMPONENT(BuyConfirmPage, GoodsConfirmPage)
};

}  // namespace dl
