/// The ads of the typed queues. Each is the first provider's or else the third network's, in the
/// order that the build manifest's "video-ad" chooses: "normal", "fb" or "admob".
#pragma once

#include <memory>

#include "engine/task.h"
#include "platform/ads/first_ad_provider.h"
#include "platform/ads/third_ad_network.h"

namespace dl {

/// A loaded ad has exactly one of the two.
struct TypedAd {
  bool IsValidate() const { return fbAd ? fbAd->IsValid() : adMobAd != nullptr; }

  std::shared_ptr<FullScreenAd> fbAd;
  std::shared_ptr<ThirdNetworkAd> adMobAd;
};

struct VideoAd : TypedAd {
  static Task<VideoAd> LoadOneAdAsync();
  /// Fails unless it is watched to the end. The task does not need this object to stay.
  Task<> PlayOverAsync() const;
};

struct InsAd : TypedAd {
  static Task<InsAd> LoadOneAdAsync();
  /// Completes when it is closed. The task does not need this object to stay.
  Task<> DisplayOverAsync() const;
};

}  // namespace dl
