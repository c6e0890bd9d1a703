/// The third network's ads, with tasks in place of their events.
#pragma once

#include <memory>

#include "ads/result.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "platform/ads/third_ad_network.h"

namespace dl {

class CanvasScaler;
class SceneObject;

namespace AdMobUtil {

/// The settings that hold the network's ids.
inline constexpr char APP_ID[] = "ads.third.appId";
inline constexpr char AD_MOB_ID[] = "ads.third.rewardedId";
inline constexpr char INS_AD_ID[] = "ads.third.interstitialId";
inline constexpr char BANNER_AD_ID[] = "ads.third.bannerId";

/// Starts the network on the first call, and does not wait for it.
Task<> SureAdMobInited();

Task<std::shared_ptr<ThirdNetworkAd>> LoadOneAdMobADAsync();
Task<std::shared_ptr<ThirdNetworkAd>> LoadNewInsADAsync();

/// Shows the ad. `Cancel` when it was closed before the reward; a failure has the network's
/// message.
Task<Result<Status3>> WatchAsync(std::shared_ptr<ThirdNetworkAd> ad);
/// Fails unless the reward was earned; with a `SilentException` when the player left early.
Task<> PlayOverAdMobAsync(std::shared_ptr<ThirdNetworkAd> ad);
/// Destroys the interstitial when its show is over. One that does not appear is only logged.
Task<> DisplayOverInsAdAsync(std::shared_ptr<ThirdNetworkAd> ad);

/// Where the network would have to put a banner to cover the element: whole pixels from the
/// screen's top-left corner. Zero without an element or without the page engine's canvas.
Rect GetScreenRect(Ref<SceneObject> element);
/// On the object or its nearest ancestor that has one.
CanvasScaler* GetCanvas(const SceneObject& object);

}  // namespace AdMobUtil
}  // namespace dl
