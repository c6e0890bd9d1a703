/// The pause page: the two audio switches, and the choice between going on and giving up.
#pragma once

#include "engine/widgets/image.h"
#include "shell/settings/audio_switches.h"
#include "ui/page.h"

namespace dl {

class BattleSettingPage : public Page {
 public:
  void OnNavigatedTo() override { ShowSwitches(); }
  /// Resumes.
  bool OnGlobleBack() override;

  void onBGMCLick() { Flip(AudioSwitch::Music); }
  void onSECLick() { Flip(AudioSwitch::Sound); }
  void BtnBack();
  void BtnEndGame();

 private:
  void Flip(AudioSwitch which);
  void ShowSwitches();

  /// The marks of a switch that is off.
  Ref<Image> bgclose;
  Ref<Image> seclose;

  DL_COMPONENT(BattleSettingPage, Page, bgclose, seclose, onBGMCLick, onSECLick, BtnBack,
               BtnEndGame)
};

}  // namespace dl
