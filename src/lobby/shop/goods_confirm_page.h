/// The base of the pages that ask before coupons are exchanged. Their parameter is the
/// `ExchangeItemsRow` of the goods.
#pragma once

#include <string_view>

#include "data/tables/rows.h"
#include "net/remote/picture_loader.h"
#include "ui/page.h"

namespace dl {

class Button;
class Image;
class Text;

class GoodsConfirmPage : public Page {
 public:
  void OnCreate() override;

 protected:
  virtual Task<> onOkClick() = 0;

  /// Takes the row from the parameter, and shows it with the quantity after that label.
  void ShowGoods(std::string_view quantityLabel, std::string_view atlas);
  /// Pays and closes the page. False, after telling the player, when the coupons do not suffice.
  Task<bool> Exchange();

  const ExchangeItemsRow& Goods() const { return item_; }

 private:
  void onClloseClick();
  void ShowIcon(std::string_view atlas);

  Ref<Button> btnClose_;
  Ref<Button> btnCancel_;
  Ref<Button> btnOk_;
  Ref<Image> icon_;
  Ref<Text> textName_;
  Ref<Text> textNum_;
  Ref<Text> textPrice_;
  OptionalRef<Text> textInfo_;

  ExchangeItemsRow item_;
  PictureLoader picture_{*this};

  DL_COMPONENT(GoodsConfirmPage, Page, btnClose_, btnCancel_, btnOk_, icon_, textName_, textNum_,
               textPrice_, textInfo_)
};

}  // namespace dl
