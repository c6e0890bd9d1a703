#include "shell/settings/setting_page.h"

#include "data/localization/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "net/env/game_manifest_manager.h"
#include "platform/browser.h"
#include "shell/game_service.h"
#include "shell/login/bind_service.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"

namespace dl {

void SettingPage::OnCreate() {
  btnBack_->onClick.Add(*this, &SettingPage::onClloseClick);
  btnBGM_->onClick.Add(*this, &SettingPage::onBGMCLick);
  btnSE_->onClick.Add(*this, &SettingPage::onSECLick);
  btnRule_->onClick.Add(*this, &SettingPage::onRuleClick);
  btnLeague_->onClick.Add(*this, &SettingPage::onLeagueClick);
  btnLeague1_->onClick.Add(*this, &SettingPage::onLeague1Click);
  btnLeague2_->onClick.Add(*this, &SettingPage::onLeague2Click);
  btnFBLogin_->onClick.Add(*this, &SettingPage::onFBLoginClick);
  btnLogout_->onClick.Add(*this, &SettingPage::onLogoutClick);
}

void SettingPage::OnNavigatedTo() {
  Refresh();
}

bool SettingPage::OnGlobleBack() {
  if (!goLeagueSelect_->ActiveSelf()) return false;
  CloseLanguages();
  return true;
}

Task<> SettingPage::BindFBAsync() {
  co_await BindService::BindFaceBookAsync();
  Refresh();
}

Task<> SettingPage::UnbindFBAsync() {
  try {
    co_await BindService::UnbindFaceBookAsync();
    Refresh();
  } catch (const Exception& failure) {
    Util::Dialog(DialogStyle::DS_ConfirmOnly, "", failure.what());
  }
}

void SettingPage::onClloseClick() {
  AudioManager::PlaySe(Sounds::kClose);
  Close();
}

void SettingPage::onRuleClick() {
  AudioManager::PlaySe(Sounds::kClick);
  Browser::OpenUrl(Localization::Get("KX_PRIVACY_URL"));
}

void SettingPage::onLeagueClick() {
  AudioManager::PlaySe(Sounds::kClick);
  goLeagueSelect_->SetActive(true);
}

void SettingPage::onLeague1Click() {
  ChooseLanguage(Localization::kEnglish);
}

void SettingPage::onLeague2Click() {
  ChooseLanguage(Localization::kHindi);
}

void SettingPage::onFBLoginClick() {
  AudioManager::PlaySe(Sounds::kClick);
  if (!BindService::IsAlreadyBindFB()) BindFBAsync();
  Util::SendStatistics("SettingPageFbBind", 1);
}

void SettingPage::onLogoutClick() {
  AudioManager::PlaySe(Sounds::kClick);
  const auto onAnswer = [](const std::string& answer) {
    if (answer == kDialogOk) GameService::GotoLoginPageAndCleanData();
  };
  Util::Dialog(DialogStyle::DS_ConfirmCancel, "", Localization::Get("KX_LOGOUT"), onAnswer,
               /*hasAd=*/true, "KX_LOGOUT_BTN", "KX_COMMON_CANCEL_B", /*reverse=*/true);
}

void SettingPage::Flip(AudioSwitch which) {
  AudioManager::PlaySe(Sounds::kClick);
  AudioSwitches::Set(which, !AudioSwitches::IsOn(which));
  Refresh();
}

void SettingPage::ChooseLanguage(const std::string& language) {
  AudioManager::PlaySe(Sounds::kClick);
  CloseLanguages();
  Localization::SwitchLanguage(language);
  Refresh();
}

void SettingPage::CloseLanguages() {
  goLeagueSelect_->SetActive(false);
}

void SettingPage::Refresh() {
  goBGMClose_->SetActive(!AudioSwitches::IsOn(AudioSwitch::Music));
  goSEClose_->SetActive(!AudioSwitches::IsOn(AudioSwitch::Sound));

  const std::string& language = Localization::mLanguage();
  textLeague_->SetText(Localization::Get(language));
  goLeague1Picked_->SetActive(language == Localization::kEnglish);
  goLeague2Picked_->SetActive(language == Localization::kHindi);

  const bool bound = BindService::IsAlreadyBindFB();
  goFBBound_->SetActive(bound);
  goFBUnbound_->SetActive(!bound);

  textUID_->SetText("UID: " + GameInfo::Stuff().Role()._id);
  textVersion_->SetText("V" + GameManifestManager::Get("version"));
}

}  // namespace dl
