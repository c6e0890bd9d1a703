#include "ads/providers/load_outcome.h"

namespace dl {

Task<LoadOutcome> NextLoadOutcome(ProviderAd& ad, const CompletionSource<LoadOutcome>& answer) {
  // The listeners go with the ad. Only the first outcome counts, so later loads do not reach them.
  ad.loaded.Add([answer] { answer.SetResult(); });
  ad.failedToLoad.Add([answer](const std::string& message) {
    answer.SetResult(LoadOutcome{Status2::Fail, message});
  });
  return answer.GetTask();
}

}  // namespace dl
