/*
 * Flips the audio switches and leads back to the board. Both ways out go through `ReturnToBoard`,
 * whose request `BattlePage::OnNavigatedTo` reads to resume the battle or to end it.
 */
#include "battle/board/battle_setting_page.h"

#include "battle/board/battle_page.h"
#include "ui/audio/audio_manager.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

void ReturnToBoard(std::string request) {
  AudioManager::PlaySe(Sounds::kClose);
  UIEngine::Stuff().BackTo<BattlePage>(std::move(request));
}

}  // namespace

bool BattleSettingPage::OnGlobleBack() {
  BtnBack();
  return true;
}

void BattleSettingPage::BtnBack() {
  ReturnToBoard(BattlePage::kBackGame);
}

void BattleSettingPage::BtnEndGame() {
  ReturnToBoard(BattlePage::kGameEnd);
}

void BattleSettingPage::Flip(AudioSwitch which) {
  AudioManager::PlaySe(Sounds::kUiClick);
  AudioSwitches::Set(which, !AudioSwitches::IsOn(which));
  ShowSwitches();
}

// The marks are drawn from the stored switches, so this has to follow each change.
void BattleSettingPage::ShowSwitches() {
  bgclose->SetShown(!AudioSwitches::IsOn(AudioSwitch::Music));
  seclose->SetShown(!AudioSwitches::IsOn(AudioSwitch::Sound));
}

}  // namespace dl
