/*
 * Leads the player through two screens with one button. The first press swaps the screens and the
 * second reports the step through CompleteStep. Which screen is active is the only record of
 * progress, so Start shows the first one before any press is judged.
 */
#include "battle/guide/to_battle_guide_page.h"

#include <fmt/core.h>

#include "battle/battle_rules.h"
#include "engine/scene_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/audio/audio_manager.h"

namespace dl {

void ToBattleGuidePage::onContinueClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  if (goStep1_->ActiveSelf()) {
    ShowScreen(false);
  } else {
    CompleteStep();
  }
}

void ToBattleGuidePage::Start() {
  TutorialPage::Start();
  btnContinue_->onClick.Add(*this, &ToBattleGuidePage::onContinueClick);
  ShowScreen(true);
  for (const Ref<SceneObject> ring : quans_) PulseRing(*ring);
  for (const Ref<SceneObject> finger : fingers_) PointFinger(*finger);
  ShowPoints();
}

void ToBattleGuidePage::ShowScreen(bool first) {
  goStep1_->SetActive(first);
  goStep2_->SetActive(!first);
}

void ToBattleGuidePage::ShowPoints() {
  using namespace BattleRules;
  // The plus flag writes the sign of gains as well: 5 becomes "+5", -5 stays "-5" and 0 becomes
  // "+0".
  const auto show = [](Ref<Text> text, int points) { text->SetText(fmt::format("{:+}", points)); };
  show(textFinishPoints_, Points(kFinishRow));
  show(textLuckPoints_, Points(kLuckRow));
  show(textComboPoints_, Points(kComboRow));
  show(textSixDicePoints_, Points(kSixDiceRow));
  show(textSevenDicePoints_, Points(kSevenDiceRow));
  show(textTimePoints_, TimeBonus());
}

}  // namespace dl
