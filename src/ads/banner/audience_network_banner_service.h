/// The game's one banner, from the first provider.
#pragma once

#include "ads/result.h"
#include "engine/task.h"
#include "platform/ads/first_ad_provider.h"

namespace dl::AudienceNetworkBannerService {

/// Answers once the banner is loaded or has failed to. Calls made meanwhile share the load. `size`
/// counts only when there is no banner yet.
Task<Result<Status2>> LoadNewAdAsync(BannerSize size);

/// Without a banner these do nothing.
void Show(BannerPosition position);
void Show(double y);
/// Calls that still wait for the banner are answered `Fail`.
void Dispose();

}  // namespace dl::AudienceNetworkBannerService
