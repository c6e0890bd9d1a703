/// The banner ad that a dialog may ask for. Ads live in a higher room, so start-up installs these;
/// until it does there is no banner.
#pragma once

#include <functional>

namespace dl {

struct DialogBanner {
  static DialogBanner& Hooks();

  /// Loads a banner and, if `stillWanted` holds once it has come, shows it at the top.
  std::function<void(std::function<bool()> stillWanted)> show;
  /// Called whenever a dialog goes, whether or not it asked for a banner.
  std::function<void()> release;
};

}  // namespace dl
