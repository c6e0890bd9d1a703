/*
 * Holds what the confirmation pages share: showing the goods, loading their picture and making the
 * exchange. ShowGoods has to run first, since it stores the row that the price check and the
 * request use later. Subclasses decide in onOkClick what must be fulfilled before they call
 * Exchange, and what follows its result.
 */
#include "lobby/shop/goods_confirm_page.h"

#include "data/localization/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/shop/goods.h"
#include "net/http/network_manager.h"
#include "net/remote/res_loader.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"

namespace dl {

void GoodsConfirmPage::OnCreate() {
  btnClose_->onClick.Add(*this, &GoodsConfirmPage::onClloseClick);
  btnCancel_->onClick.Add(*this, &GoodsConfirmPage::onClloseClick);
  // The call through this pointer is virtual, so it reaches the subclass's version.
  btnOk_->onClick.Add(*this, &GoodsConfirmPage::onOkClick);
}

void GoodsConfirmPage::ShowGoods(std::string_view quantityLabel, std::string_view atlas) {
  // The dialog may be the one about a picture or a row that would fail again.
  if (RevealedByDialog()) return;
  const auto goods = ParamAs<ExchangeItemsRow>();
  if (!goods) throw ArgumentNullException("the goods");
  item_ = *goods;
  textName_->SetText(Localization::Pick(item_.name));
  textNum_->SetText(fmt::format("{}{}", quantityLabel, item_.num));
  textPrice_->SetNumber(PriceOf(item_.sub));
  // The description is optional, and a template may leave its widget out.
  if (textInfo_) textInfo_->SetText(Localization::Pick(item_.des));
  ShowIcon(atlas);
}

void GoodsConfirmPage::ShowIcon(std::string_view atlas) {
  // Stops an earlier load first, or a late picture of the previous goods could replace the new
  // icon.
  picture_.Cancel();
  if (!item_.localIcon.empty()) {
    icon_->SetSprite(ResLoader::loadSprite(atlas, item_.localIcon));
    return;
  }
  // The gift stands in until the remote picture arrives, and stays if there is none.
  icon_->SetSprite(ResLoader::loadSprite(Atlas::kCommon, "gift"));
  if (item_.netIcon.empty()) return;
  picture_.LoadRemote(item_.netIcon, [this](const Sprite& picture) { icon_->SetSprite(picture); });
}

Task<bool> GoodsConfirmPage::Exchange() {
  // A balance equal to the price is enough: 50 coupons buy goods for 50, and 49 do not.
  if (GameInfo::Stuff().itemManager.Card() < PriceOf(item_.sub)) {
    Util::Dialog(DialogStyle::DS_ConfirmOnly, "", Localization::Get("KX_NO_ENOUGH_COUPONS"));
    co_return false;
  }
  // GCC 14 crashes on a braced form inside co_await in a member coroutine, so it is built first.
  RequestForm form{{"itemId", item_.id}};
  co_await NetworkManager::Stuff().RequestMustSuccessAsync<int>(GameHttp::ExchangeShopBuy,
                                                                std::move(form));
  // The page closes before the caller resumes, so whatever the caller opens comes after it.
  Close();
  co_return true;
}

void GoodsConfirmPage::onClloseClick() {
  AudioManager::PlaySe(Sounds::kClose);
  Close();
}

}  // namespace dl
