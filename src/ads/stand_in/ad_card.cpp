/*
 * Puts up the card, counts it down a frame at a time and reports how it ended. The countdown's end
 * sets `watched_` but leaves the card up; `Close` is what takes it down and passes `watched_` to
 * the listener, so closing early reports false.
 */
#include "ads/stand_in/ad_card.h"

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/templates/template.h"

namespace dl {

AdCard& AdCard::Open(Listener listener) {
  SceneObject& object = Template::Load("Ads/AdCard").Instantiate();
  object.KeepAcrossScenes();
  auto& card = object.Require<AdCard>();
  card.listener_ = std::move(listener);
  Input::BackKeyCapture().Add(card, &AdCard::Close);
  card.StartRoutine(card.CountDown());
  return card;
}

Routine AdCard::CountDown() {
  for (float played = 0; played < kSeconds; played += Frame::DeltaTime()) {
    // With `kSeconds` at 3, 1.4 seconds played shows 2 and a bar at about 0.47.
    adCountdown_->SetNumber(kSeconds - static_cast<int>(played));
    adProgress_->SetValue(played / kSeconds);
    co_yield Wait::NextFrame();
  }
  watched_ = true;
  adPlaying_->SetActive(false);
  adFinished_->SetActive(true);
  if (listener_.completed) listener_.completed();
}

void AdCard::Close() {
  StopAllRoutines();
  // The card stays up until the game hears of it, so that no touch slips in between.
  Frame::Post([self = Ref<AdCard>(this)] {
    if (!self) return;
    AdCard& card = *self;
    card.Object().Destroy();
    card.listener_.closed(card.watched_);
  });
}

}  // namespace dl
