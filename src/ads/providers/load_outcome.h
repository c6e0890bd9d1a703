/// The end of a provider's load, as something to await.
#pragma once

#include "ads/result.h"
#include "engine/task.h"
#include "platform/ads/provider_ad.h"

namespace dl {

using LoadOutcome = Result<Status2>;

/// Call it before `LoadAd`. A failure carries the provider's own message. Whoever passes `answer`
/// can end the wait early through it.
Task<LoadOutcome> NextLoadOutcome(ProviderAd& ad, const CompletionSource<LoadOutcome>& answer = {});

}  // namespace dl
