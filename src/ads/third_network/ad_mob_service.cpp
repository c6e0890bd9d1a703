/*
 * Holds a single rewarded ad and its latest load in one shared `State`, which the load and the
 * show both work on. `LoadNewAdAsync` creates the ad if there is none and joins a load that is
 * still running; `ShowAdAsync` needs a loaded ad, and after a show that did not fail it drops the
 * ad and starts loading the next.
 */
#include "ads/third_network/ad_mob_service.h"

#include "ads/providers/load_outcome.h"
#include "ads/third_network/ad_mob_util.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "platform/ads/ad_sdk.h"
#include "platform/settings.h"

namespace dl::AdMobService {
namespace {

constexpr char AD_UNIT_ID[] = "ads.third.serviceRewardedId";

struct State {
  std::shared_ptr<ThirdNetworkAd> ad;
  std::optional<Task<LoadOutcome>> load;  ///< The latest one.
  bool isShwoing = false;

  bool isLoading() const { return load && !load->IsDone(); }
};

std::string Tagged(const std::string& text) {
  return "[AdMobService] " + text;
}

}  // namespace

bool IsLoaded() {
  const auto& ad = Immortal<State>().ad;
  return ad && ad->IsLoaded();
}

Task<Result<Status2>> LoadNewAdAsync() {
  State& state = Immortal<State>();
  if (IsLoaded()) {
    Log::Info(Tagged("ad is already loaded."));
    co_return LoadOutcome{};
  }
  // A failed load leaves the ad in place, so the next call asks the same object again.
  if (!state.ad) {
    Log::Info(Tagged("create new ad."));
    state.ad = AdSdk::Third().CreateRewarded(Settings::Get(AD_UNIT_ID));
  }
  if (!state.isLoading()) {
    Log::Info(Tagged("ad load request"));
    // The listeners must be in place before `LoadAd`, or an early outcome would be missed.
    state.load = NextLoadOutcome(*state.ad);
    state.ad->LoadAd({});
  }

  const Task<LoadOutcome> load = *state.load;  // An earlier waiter may start the next one.
  const LoadOutcome outcome = co_await load;
  if (outcome.status == Status2::Fail) {
    co_return LoadOutcome{Status2::Fail, Tagged("ad load fail.raw message: " + outcome.errorMsg)};
  }
  Log::Info(Tagged("ad loaded."));
  co_return outcome;
}

Task<Result<Status3>> ShowAdAsync() {
  State& state = Immortal<State>();
  if (!IsLoaded()) {
    const std::string lack = state.ad ? "ad not loaded" : "ad is null";
    throw Exception(Tagged(lack + ", plase call and wait AdMobService.LoadNewAdAsync() complete."));
  }
  if (state.isShwoing) throw Exception(Tagged("a ad is already displaying."));

  state.isShwoing = true;
  Result<Status3> result = co_await AdMobUtil::WatchAsync(state.ad);
  state.isShwoing = false;
  if (result.status == Status3::Fail) {
    result.errorMsg = Tagged("ad show fail.raw message: " + result.errorMsg);
  } else {
    // Dropped first, because `LoadNewAdAsync` would otherwise reuse this object. The load is not
    // awaited, so the result does not wait for it.
    state.ad = nullptr;
    LoadNewAdAsync();
  }
  co_return result;
}

}  // namespace dl::AdMobService
