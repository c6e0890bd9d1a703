/*
 * Adds the delivery address to the inherited display of the goods, and requires one before the
 * exchange. Without an address the OK button leads to the address form, and the player has to
 * press it again after coming back. The exchange itself, its check of the coupons and the closing
 * of the page are left to the base class.
 */
#include "lobby/shop/exchange_confirm_page.h"

#include "data/localization/localization.h"
#include "engine/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "net/remote/res_loader.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {

void ExchangeConfirmPage::OnCreate() {
  GoodsConfirmPage::OnCreate();
  btnEditorAdress_->onClick.Add(*this, &ExchangeConfirmPage::onEditorAdressClick);
}

void ExchangeConfirmPage::OnNavigatedTo() {
  Log::Info(fmt::format("[ExchangeConfirmPage] language {}", Localization::mLanguageIndex()));
  ShowGoods(Localization::Get("Quantity:"), Atlas::kShopIcon);
  // Runs even when ShowGoods returns early after a dialog, so the address always follows the
  // stored role.
  ShowAddress();
  btnEditorAdress_->SetShown(true);
}

void ExchangeConfirmPage::ShowAddress() {
  const auto& stored = GameInfo::Stuff().Role().address;
  const ExchangeAdress shown = stored.value_or(ExchangeAdress());
  // The condition keeps a lone blank from standing in for the name when no address is stored.
  textPlayerName_->SetText(stored ? shown.firstName + " " + shown.lastName : "");
  textPlayerAdd_->SetText(shown.address);
  textPlayerTel_->SetText(shown.phone);
  textPlayerMail_->SetText(shown.email);
  noAddress_->SetActive(!stored);
}

Task<> ExchangeConfirmPage::onOkClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  if (!GameInfo::Stuff().Role().address) {
    UIEngine::Stuff().Forward(PageName::kAdressEditorPage);
  } else if (co_await Exchange()) {
    Util::Dialog(DialogStyle::DS_ConfirmOnly, "", Localization::Get("KX_EXCHANGE_SUCESS"));
  }
}

void ExchangeConfirmPage::onEditorAdressClick() {
  AudioManager::PlaySe(Sounds::kClick);
  UIEngine::Stuff().Forward(PageName::kAdressEditorPage);
}

}  // namespace dl
