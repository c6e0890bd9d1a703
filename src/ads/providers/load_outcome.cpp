#include "ads/providers/load_outcome.h"

#include <memory>

namespace dl {

Task<LoadOutcome> NextLoadOutcome(ProviderAd& ad, const CompletionSource<LoadOutcome>& answer) {
  // Only the first outcome counts, and it takes both listeners away, so that an ad that is loaded
  // again and again gathers none.
  struct Listeners {
    Subscription loaded{};
    Subscription failed{};
  };
  const auto listeners = std::make_shared<Listeners>();
  const auto settle = [&ad, answer, listeners](const LoadOutcome& outcome) {
    ad.loaded.Remove(listeners->loaded);
    ad.failedToLoad.Remove(listeners->failed);
    answer.SetResult(outcome);
  };
  listeners->loaded = ad.loaded.Add([settle] { settle({}); });
  listeners->failed = ad.failedToLoad.Add([settle](const std::string& message) {
    settle({Status2::Fail, message});
  });
  return answer.GetTask();
}

}  // namespace dl
