/// The player's settings: music and sound, the language, the Facebook binding and logout.
#pragma once

#include <string>

#include "shell/settings/audio_switches.h"
#include "ui/page.h"

namespace dl {

class Button;
class Text;

class SettingPage : public Page {
 public:
  void OnCreate() override;
  void OnPush() override { CloseLanguages(); }
  void OnNavigatedTo() override;
  bool OnGlobleBack() override;

  Task<> BindFBAsync();
  /// No button leads here. A failure is shown in a dialog.
  Task<> UnbindFBAsync();

 private:
  void onClloseClick();
  void onBGMCLick() { Flip(AudioSwitch::Music); }
  void onSECLick() { Flip(AudioSwitch::Sound); }
  void onRuleClick();
  void onLeagueClick();
  void onLeague1Click();
  void onLeague2Click();
  void onFBLoginClick();
  void onLogoutClick();

  void Flip(AudioSwitch which);
  void ChooseLanguage(const std::string& language);
  void CloseLanguages();
  void Refresh();

  Ref<Button> btnBack_;
  Ref<Button> btnBGM_;
  Ref<Button> btnSE_;
  Ref<SceneObject> goBGMClose_;  ///< Shown while the music is off.
  Ref<SceneObject> goSEClose_;
  Ref<Button> btnRule_;
  Ref<Button> btnLeague_;
  Ref<Text> textLeague_;
  Ref<SceneObject> goLeagueSelect_;  ///< The choice of languages.
  Ref<Button> btnLeague1_;
  Ref<Button> btnLeague2_;
  Ref<SceneObject> goLeague1Picked_;
  Ref<SceneObject> goLeague2Picked_;
  Ref<Button> btnFBLogin_;
  Ref<SceneObject> goFBBound_;
  Ref<SceneObject> goFBUnbound_;
  Ref<Button> btnLogout_;
  Ref<Text> textUID_;
  Ref<Text> textVersion_;

  DL_COMPONENT(SettingPage, Page, btnBack_, btnBGM_, btnSE_, goBGMClose_, goSEClose_, btnRule_,
               btnLeague_, textLeague_, goLeagueSelect_, btnLeague1_, btnLeague2_, goLeague1Picked_,
               goLeague2Picked_, btnFBLogin_, goFBBound_, goFBUnbound_, btnLogout_, textUID_,
               textVersion_, CloseLanguages)
};

}  // namespace dl
