/*
 * Leads the player through the conditions of an exchange, one page per press, and shows a success
 * page that fits the kind of goods.
 */
#include "lobby/shop/buy_confirm_page.h"

#include "platform/runtime_info.h"
#include "shell/login/bind_service.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {

Task<> BuyConfirmPage::onOkClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  UIEngine& ui = UIEngine::Stuff();
  const bool checked = !RuntimeInfo::IsDevelopmentEditor() && !Util::develope;
  // The account comes before the address, and the exchange is tried only when neither is missing
  // or the checks are off.
  if (checked && !BindService::IsAlreadyBindFB()) {
    ui.Forward(PageName::kPreExchangePage);
  } else if (checked && !GameInfo::Stuff().Role().address) {
    ui.Forward(PageName::kAdressEditorPage);
  } else if (co_await Exchange()) {
    const bool isVirtual = Goods().virtualGoods != 0;
    ui.Forward(isVirtual ? PageName::kVirtualExchangeSucessPage : PageName::kExchangeSucessPage,
               Goods());
  }
}

}  // namespace dl
