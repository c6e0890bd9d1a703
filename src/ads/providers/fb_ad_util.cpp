/*
 * Loads and shows the first provider's full-screen ads, rewarded videos and interstitials alike.
 * Load returns a loaded ad or throws, and WatchAsync shows it, waits for its end and disposes of
 * it, so an ad serves for one show. PlayOverVideoAdAsync treats an unfinished ad as a failure;
 * DisplayOverInsAdAsync does not.
 */
#include "ads/providers/fb_ad_util.h"

#include "ads/providers/load_outcome.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "foundation/exceptions.h"
#include "platform/ads/ad_sdk.h"
#include "platform/settings.h"

namespace dl::FBAdUtil {
namespace {

// One object receives for all ads loaded here. It is created on first use and kept across scenes,
// as an ad may outlast the scene it was loaded in.
SceneObject& Receiver() {
  static Ref<SceneObject> receiver;
  if (!receiver) {
    receiver = SceneObject::Create("AudienceServiceProxy");
    receiver->KeepAcrossScenes();
  }
  return *receiver;
}

// Failure is the exception class thrown when the load fails: Exception for a video,
// SilentException for an interstitial.
template <class Failure>
Task<std::shared_ptr<FullScreenAd>> Load(std::shared_ptr<FullScreenAd> ad, std::string complaint) {
  ad->SetReceiver(Receiver());
  // Set up before LoadAd, so that an early outcome is not missed.
  const Task<LoadOutcome> load = NextLoadOutcome(*ad);
  ad->LoadAd();
  const LoadOutcome outcome = co_await load;
  if (outcome.status == Status2::Success) co_return ad;
  Log::Info(complaint + outcome.errorMsg);
  throw Failure(complaint + outcome.errorMsg);
}

}  // namespace

Task<std::shared_ptr<FullScreenAd>> LoadOneVideoAdAsync() {
  return Load<Exception>(AdSdk::First().CreateRewardedVideo(Settings::Get(VIDEO_AD_ID)),
                         "[VideoAd] fb ad load fail. raw message: ");
}

Task<std::shared_ptr<FullScreenAd>> LoadNewInsAd() {
  const auto ad =
      co_await Load<SilentException>(AdSdk::First().CreateInterstitial(Settings::Get(INS_AD_ID)),
                                     "[InsAd] fb ins ad load fail. raw message: ");
  Log::Info("[InsAd] fb ins ad loaded.");
  co_return ad;
}

Task<bool> WatchAsync(std::shared_ptr<FullScreenAd> ad) {
  // Shared with the handler, which may still hold it after this coroutine has ended.
  const auto watched = std::make_shared<bool>(false);
  const CompletionSource<> ended;
  // Only notes the fact; the result waits until the ad has gone.
  ad->completed.Add([watched] { *watched = true; });
  ad->closed.Add([ended] { ended.SetResult(); });
  // Without this, a show whose activity goes away with no closed event would wait for ever.
  ad->activityDestroyed.Add([ended] { ended.SetResult(); });
  try {
    ad->Show();
  } catch (...) {
    // The ad was handed over to this call, so it must be released here when it cannot be shown.
    ad->Dispose();
    throw;
  }
  co_await ended.GetTask();
  ad->Dispose();
  co_return *watched;
}

Task<> PlayOverVideoAdAsync(std::shared_ptr<FullScreenAd> ad) {
  if (!co_await WatchAsync(std::move(ad))) throw SilentException("not watched complete");
}

Task<> DisplayOverInsAdAsync(std::shared_ptr<FullScreenAd> ad) {
  co_await WatchAsync(std::move(ad));
}

}  // namespace dl::FBAdUtil
