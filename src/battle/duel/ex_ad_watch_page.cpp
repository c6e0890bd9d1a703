/*
 * Runs the offer from tap to reward. The close button and the back key lead straight to the
 * result, while the watch button goes through `PlayAD`: the ad, the server's confirmation, the way
 * back and last the reward prompt. If no ad is ready or it is skipped, a notice appears and the
 * player can try again.
 */
#include "battle/duel/ex_ad_watch_page.h"

#include "ads/ad_manager.h"
#include "battle/duel/ad_offers.h"
#include "data/localization/localization.h"
#include "data/tables/item_ids.h"
#include "engine/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "net/http/network_manager.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

void Notify(std::string_view key) {
  Util::Dialog(DialogStyle::DS_ConfirmOnly, Localization::Get("KX_NOTICE"), Localization::Get(key));
}

/// Destroys the page; the next offer builds a fresh one.
void ReturnToResult() {
  // Without a parameter, the result page keeps the duel that it was showing.
  UIEngine::Stuff().ForwardOrBackTo(PageName::kBattleResultPage);
  UIEngine::Stuff().DestroyFromPool(PageName::kExADWatchPage);
}

}  // namespace

void ExADWatchPae::OnCreate() {
  btnClose_->onClick.Add(*this, &ExADWatchPae::onBtnCloseClick);
  btnWatch_->onClick.Add(*this, &ExADWatchPae::BtnConinue);
}

void ExADWatchPae::OnNavigatedTo() {
  textGetCoinsF_->SetText(Localization::Format("KX_GET_FR_COIN", AdOffers::FreeCoins()));
}

bool ExADWatchPae::OnGlobleBack() {
  onBtnCloseClick();
  return true;
}

void ExADWatchPae::onBtnCloseClick() {
  AudioManager::PlaySe(Sounds::kClose);
  ReturnToResult();
}

void ExADWatchPae::BtnConinue() {
  AudioManager::PlaySe(Sounds::kUiClick);
  // Checked again at the tap: once the coins are no longer due, the button only leads back.
  if (AdOffers::FreeCoinsAreDue()) {
    PlayAD();
  } else {
    ReturnToResult();
  }
}

Task<> ExADWatchPae::PlayAD() {
  if (!ADManager::IsAnyAdPreloaded()) {
    Log::Info("ad not ready");
    Notify("test_29");
    co_return;
  }
  const bool watched = co_await ADManager::ShowNextAdAsync();
  // A logout may have closed the page meanwhile.
  if (!IsOpen()) co_return;
  if (!watched) {
    Log::Info("player skiped ad");
    Notify("KX_AD_SKIP");
    co_return;
  }
  co_await NetworkManager::Stuff().RequestMustSuccessAsync<int>(GameHttp::GladTime);
  // This gives up the page, so the prompt after it must not use its members.
  ReturnToResult();
  Util::SinglePromptItem(Localization::Get("KX_REWARD"), ItemIds::kCoin, AdOffers::FreeCoins());
}

}  // namespace dl
