/// The first provider's full-screen ads, with tasks in place of their events.
#pragma once

#include <memory>

#include "engine/task.h"
#include "platform/ads/first_ad_provider.h"

namespace dl::FBAdUtil {

/// The settings that hold the placement ids.
inline constexpr char VIDEO_AD_ID[] = "ads.first.videoId";
inline constexpr char INS_AD_ID[] = "ads.first.interstitialId";
inline constexpr char NATIVE_AD_ID[] = "ads.first.nativeId";

Task<std::shared_ptr<FullScreenAd>> LoadOneVideoAdAsync();
/// Fails with a `SilentException`.
Task<std::shared_ptr<FullScreenAd>> LoadNewInsAd();

/// Shows the ad, and disposes of it however the show ends. True when it was watched to the end.
Task<bool> WatchAsync(std::shared_ptr<FullScreenAd> ad);
/// The same, failing with a `SilentException` in place of false.
Task<> PlayOverVideoAdAsync(std::shared_ptr<FullScreenAd> ad);
/// The same, for an ad that need not be watched.
Task<> DisplayOverInsAdAsync(std::shared_ptr<FullScreenAd> ad);

}  // namespace dl::FBAdUtil
