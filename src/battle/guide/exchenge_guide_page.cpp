/*
 * Completes its tutorial step when closed; `Start` runs the base class's part before it wires the
 * button.
 */
#include "battle/guide/exchenge_guide_page.h"

#include "engine/widgets/button.h"
#include "ui/audio/audio_manager.h"

namespace dl {

void ExchengeGuidePage::onCloseClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  CompleteStep();
}

void ExchengeGuidePage::Start() {
  TutorialPage::Start();
  btnClose_->onClick.Add(*this, &ExchengeGuidePage::onCloseClick);
}

}  // namespace dl
