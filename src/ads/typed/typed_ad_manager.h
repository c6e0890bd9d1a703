/// Two first-in, first-out queues of preloaded ads, one of rewarded videos and one of
/// interstitials. The game plays from `ADManager` instead; these idle until they are given a count.
#pragma once

#include "ads/typed/typed_ad.h"
#include "engine/event.h"

namespace dl {

template <class Ad>
class TypedAdManager {
 public:
  static void SetPreloadCount(int count);

  /// Starts the load loop unless it runs. A failure of the loop goes to the log as an exception.
  static void StartLoadTask();
  static Task<> LoadToCountAsync();

  static void CullInvalidAd();
  static Ad DequeueNextAd();
  /// Plays the oldest ad, and after a completed show loads another.
  static Task<> PlayOverNextAdAsync();

  static Event<>& OneADLoaded();
  /// Whether the loop completed or failed.
  static Event<>& LoadTaskEnded();

 protected:
  static bool IsEmpty();

 private:
  static Task<> LoadOneAd();
};

class VideoAdManager : public TypedAdManager<VideoAd> {
 public:
  /// Completes once a valid ad is queued, and fails when a load loop ends without one.
  static Task<> SureReadyToPlay();
};

class InsAdManager : public TypedAdManager<InsAd> {
 public:
  static bool IsAnyReadyToPlay();
};

}  // namespace dl
