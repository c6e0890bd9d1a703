/// What the game asks of the first ad provider: rewarded videos, interstitials and banners.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/provider_ad.h"

namespace dl {

class SceneObject;

class FirstProviderAd : public ProviderAd {
 public:
  /// The object through which the provider delivers its events. Needed before `LoadAd`.
  virtual void SetReceiver(SceneObject& receiver) = 0;
  virtual void LoadAd() = 0;
  /// Takes the ad off the screen and ends its events. Call it once.
  virtual void Dispose() = 0;
};

/// A rewarded video or an interstitial, good for one show.
class FullScreenAd : public FirstProviderAd {
 public:
  /// Loaded, and neither shown nor expired.
  virtual bool IsValid() const = 0;
  virtual void Show() = 0;

  /// The player has seen it to the end. It is still on the screen.
  Event<> completed;
  /// A show ends with either of these, or with both.
  Event<> closed;
  Event<> activityDestroyed;
};

/// The value is the height in points.
enum class BannerSize { Standard = 50, Tall = 90 };
enum class BannerPosition { Top, Bottom };

class BannerAd : public FirstProviderAd {
 public:
  virtual void Show(BannerPosition position) = 0;
  /// That many points below the top of the screen.
  virtual void Show(double y) = 0;
};

class FirstAdProvider {
 public:
  virtual ~FirstAdProvider() = default;

  /// Asks for sample ads in place of paid ones on that device.
  virtual void MarkTestDevice(const std::string& deviceId) = 0;

  virtual std::shared_ptr<FullScreenAd> CreateRewardedVideo(const std::string& placementId) = 0;
  virtual std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string& placementId) = 0;
  virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& placementId,
                                                 BannerSize size) = 0;
};

}  // namespace dl
