/// Keeps one rewarded ad of the third network, and shows it. The game does not use it.
#pragma once

#include "ads/result.h"
#include "engine/task.h"

namespace dl::AdMobService {

bool IsLoaded();

/// Answers once the ad is loaded or has failed to. Calls made meanwhile share the load.
Task<Result<Status2>> LoadNewAdAsync();

/// `Cancel` when the ad was closed before the reward. The next one starts to load as it closes.
/// The task fails when no ad is loaded, and during a show.
Task<Result<Status3>> ShowAdAsync();

}  // namespace dl::AdMobService
