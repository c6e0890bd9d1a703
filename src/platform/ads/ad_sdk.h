/// The ad providers of this build. Whoever starts the game installs them, for the whole run.
#pragma once

#include <memory>

#include "platform/ads/first_ad_provider.h"
#include "platform/ads/second_ad_provider.h"
#include "platform/ads/third_ad_network.h"

namespace dl::AdSdk {

void Install(std::unique_ptr<FirstAdProvider> provider);
void Install(std::unique_ptr<SecondAdProvider> provider);
void Install(std::unique_ptr<ThirdAdNetwork> network);

/// These throw when none has been installed.
FirstAdProvider& First();
SecondAdProvider& Second();
ThirdAdNetwork& Third();

}  // namespace dl::AdSdk
