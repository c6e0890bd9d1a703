/*
 * Finishing and skipping both end in Send, which lets one report run at a time and calls
 * OnStepReported only once Report has succeeded.
 */
#include "battle/guide/tutorial_page.h"

#include "battle/guide/guide_ctr.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "ui/audio/audio_manager.h"

namespace dl {
namespace {

constexpr float kBeat = 0.3F;

}  // namespace

void TutorialPage::onBtnSkipClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  Send(GuideCtr::SkipStep());
}

void TutorialPage::Start() {
  btnSkip_->onClick.Add(*this, &TutorialPage::onBtnSkipClick);
}

void TutorialPage::CompleteStep() {
  Send(GuideCtr::NextStep());
}

void TutorialPage::PulseRing(SceneObject& ring) {
  Tweens::Sequence(ring)
      .Append(Tweens::Scale(ring, kRingSwell, kBeat))
      .Append(Tweens::Scale(ring, 1, kBeat))
      .Yoyo();
}

void TutorialPage::PointFinger(SceneObject& finger) {
  Tweens::Sequence(finger)
      .Append(Tweens::LocalMove(finger, {47, -51}, kBeat))
      .Append(Tweens::LocalMove(finger, {27, -31}, kBeat))
      .Yoyo();
}

Task<> TutorialPage::Send(int step) {
  if (hasSendStep()) co_return;
  lastId_ = step;
  try {
    co_await GuideCtr::Report(step);
  } catch (...) {
    // Cleared on failure too, or hasSendStep would stay true and block every later tap.
    lastId_ = 0;
    throw;
  }
  // Cleared first, because OnStepReported may bring up the next step, which needs Send free again.
  lastId_ = 0;
  OnStepReported();
}

}  // namespace dl
