/// What the game asks of the third ad network: rewarded ads and interstitials.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/provider_ad.h"

namespace dl {

/// What an ad is asked for with. The game says nothing about the player, so it is empty.
struct LoadRequest {};

class ThirdNetworkAd : public ProviderAd {
 public:
  virtual void LoadAd(const LoadRequest& request) = 0;
  /// From a successful load until its show has ended.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  /// Takes the ad off the screen and ends its events.
  virtual void Destroy() = 0;

  Event<> rewardEarned;
  /// A show ends with one of these.
  Event<> closed;
  Event<const std::string&> failedToShow;
};

class ThirdAdNetwork {
 public:
  virtual ~ThirdAdNetwork() = default;

  virtual void Initialise(const std::string& appId) = 0;
  virtual std::shared_ptr<ThirdNetworkAd> CreateRewarded(const std::string& unitId) = 0;
  virtual std::shared_ptr<ThirdNetworkAd> CreateInterstitial(const std::string& unitId) = 0;
};

}  // namespace dl
