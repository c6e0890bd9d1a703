/// What the ad objects of all providers have in common.
#pragma once

#include <string>

#include "engine/event.h"

namespace dl {

/// Held by `std::shared_ptr`. Events come on the main thread, never within the call that asked for
/// them, and a listener is free to let go of the object.
class ProviderAd {
 public:
  virtual ~ProviderAd() = default;

  /// Each load ends with exactly one of these.
  Event<> loaded;
  Event<const std::string&> failedToLoad;
};

}  // namespace dl
