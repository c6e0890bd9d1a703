/// The chain that feeds the ad queue: the first provider, and the second when the first has no ad.
#pragma once

#include <memory>

#include "ads/ad.h"

namespace dl::GameAD {

/// Hands `OnLoadOneAd` to the queue, and starts the second provider.
void Init();

Task<std::shared_ptr<AD>> OnLoadOneAd();

}  // namespace dl::GameAD
