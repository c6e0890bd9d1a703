/*
 * Supplies the ad queue with one ad at a time. Init gives OnLoadOneAd to ADManager and starts the
 * second provider. OnLoadOneAd tries a FacebookAD, then an OvraAD if that throws, and returns the
 * first that loads.
 */
#include "ads/game_ad.h"

#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "ads/providers/facebook_ad.h"
#include "ads/providers/ovra_ad.h"
#include "engine/log.h"
#include "engine/type_name.h"
#include "foundation/exceptions.h"
#include "platform/ads/ad_sdk.h"
#include "platform/runtime_info.h"
#include "platform/settings.h"

namespace dl::GameAD {
namespace {

constexpr char kAndroidGameId[] = "ads.second.androidGameId";
constexpr char kIosGameId[] = "ads.second.iosGameId";

}  // namespace

void Init() {
  // This only stores the handler; loading starts with SetPreloadCount or StartLoadTask.
  ADManager::SetLoadOneAdHandler(OnLoadOneAd);
  const bool isIos = RuntimeInfo::Platform() == RuntimePlatform::iOS;
  // Any platform other than iOS gets the Android id.
  AdSdk::Second().Initialise(Settings::Get(isIos ? kIosGameId : kAndroidGameId),
                             /*testMode=*/false);
}

Task<std::shared_ptr<AD>> OnLoadOneAd() {
  Log::Info("[GameAD] OnLoadOneAd");
  // The order is the order of preference. Both objects are new for each call, but the second loads
  // only after the first has thrown.
  const std::shared_ptr<AD> chain[] = {std::make_shared<FacebookAD>(), std::make_shared<OvraAD>()};
  std::string firstFailure;
  for (const auto& candidate : chain) {
    AD& ad = *candidate;
    const std::string name = TypeName(typeid(ad));
    Log::Info(fmt::format("[GameAD] {} loading", name));
    try {
      co_await ad.LoadAsync();
      co_return candidate;
    } catch (const std::exception& failure) {
      // Both lines tell the first provider's message: that says why there is no ad at all.
      if (firstFailure.empty()) firstFailure = failure.what();
      Log::Error(fmt::format("[GameAD] {} laoding exception: {}", name, firstFailure));
    }
  }
  // Reached only when both have failed, as a success returns from inside the loop. The throw ends
  // the queue's load loop.
  throw NoisyException("GameAD", "NO_AD_AVALIABLE", "");
}

}  // namespace dl::GameAD
