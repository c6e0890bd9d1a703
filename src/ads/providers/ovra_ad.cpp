/*
 * Turns the second provider's shared show into an awaitable yes or no. `PlayAdAsync` stores a
 * completion source, starts the show and waits; the provider's report comes back through
 * `HandleShowResult`, which settles that source. A set `runningPlayAdTask_` means a show is in
 * progress, and `Answer` clears it before it answers.
 */
#include "ads/providers/ovra_ad.h"

#include "engine/log.h"
#include "foundation/exceptions.h"
#include "platform/ads/ad_sdk.h"

namespace dl {

Task<bool> OvraAD::PlayAdAsync() {
  if (runningPlayAdTask_) throw NoisyException("OvraAD", "PlayAdAsync task is already running", "");
  if (!IsReady()) throw NoisyException("OvraAD", "native Advertisement is not ready", "");
  // Stored before `Show` is called, so that a report finds it whenever it comes.
  const Task<bool> show = runningPlayAdTask_.emplace().GetTask();
  AdSdk::Second().Show([self = Ref<OvraAD>(this)](ShowOutcome result) {
    if (self) self->HandleShowResult(result);
  });
  co_return co_await show;
}

bool OvraAD::IsReady() const {
  return AdSdk::Second().HasAdReady();
}

void OvraAD::HandleShowResult(ShowOutcome result) {
  switch (result) {
    case ShowOutcome::Failed:
      Log::Error("OvraAD: The ad failed to be shown.");
      return Answer(false);
    case ShowOutcome::Skipped:
      Log::Info("OvraAD: The ad was skipped before reaching the end.");
      return Answer(false);
    case ShowOutcome::Finished:
      Log::Info("OvraAD: The ad was successfully shown.");
      return Answer(true);
  }
}

void OvraAD::Answer(bool watched) {
  // The queue lets go of this ticket as it hears the answer, so nothing may follow.
  if (const auto show = std::exchange(runningPlayAdTask_, std::nullopt)) show->SetResult(watched);
}

}  // namespace dl
