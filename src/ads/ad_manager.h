/// The queue of rewarded ads that the game plays from. It keeps a few loaded, so that one can start
/// the moment the player asks, and it lasts across logouts.
///
///     if (!ADManager::IsAnyAdPreloaded()) co_return;
///     const bool watched = co_await ADManager::ShowNextAdAsync();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/ad.h"

namespace dl::ADManager {

/// Loads one ad. The queue itself knows no provider.
using LoadOneAdHandler = std::function<Task<std::shared_ptr<AD>>()>;
void SetLoadOneAdHandler(LoadOneAdHandler handler);

/// How many ads to keep loaded. Loading starts at once.
void SetPreloadCount(int count);

/// Whether the oldest ad is ready.
bool IsAnyAdPreloaded();

/// Plays the newest ad; true when it was watched to the end. Fails when the queue is empty or the
/// ad cannot be shown. However the show ends, the ad is released and another is loaded.
Task<bool> ShowNextAdAsync();

/// Starts the load loop unless it runs. A failed load is logged and ends the loop; nothing is tried
/// again before the next call.
void StartLoadTask();
Task<> LoadToCountAsync();
Task<> LoadOneAd();
std::shared_ptr<AD> PopNextAd();

/// The classes of the queued ads, oldest first: "[FacebookAD, OvraAD]".
std::string PrintLoadedAdType();

}  // namespace dl::ADManager
