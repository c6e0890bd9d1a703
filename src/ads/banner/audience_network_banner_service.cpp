/*
 * Holds at most one banner, with its load state, in a single State. LoadNewAdAsync creates the
 * banner if there is none, starts a load unless one is under way, and waits for the outcome that
 * all callers share. Show places the banner, and Dispose releases it and answers those who still
 * wait. After a failed load the banner object stays, and the next call loads it again.
 */
#include "ads/banner/audience_network_banner_service.h"

#include "ads/providers/load_outcome.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "platform/ads/ad_sdk.h"
#include "platform/settings.h"

namespace dl::AudienceNetworkBannerService {
namespace {

constexpr char AD_UNIT_ID[] = "ads.first.bannerId";
constexpr char kTestDeviceId[] = "ads.first.testDeviceId";

struct State {
  std::shared_ptr<BannerAd> ad;
  bool isLoaded = false;
  bool isLoading = false;
  CompletionSource<LoadOutcome> load;  ///< The latest one.
  Ref<SceneObject> receiver;
};

void Note(const std::string& text) {
  Log::Info("[AudienceNetworkBannerService] " + text);
}

void CreateBanner(State& state, BannerSize size) {
  Note("create new ad.");
  // The receiver is made once and serves later banners too.
  if (!state.receiver) state.receiver = SceneObject::Create("AudienceBannerServiceProxy");
  state.ad = AdSdk::First().CreateBanner(Settings::Get(AD_UNIT_ID), size);
  state.ad->SetReceiver(*state.receiver);
}

/// It is the first to wait for the outcome, so the flags are right before any caller hears of it.
Task<> Load() {
  State& state = Immortal<State>();
  Note("ad load request");
  state.isLoading = true;
  // Each load needs a fresh source, as a finished one would answer new callers with the old
  // outcome.
  state.load = {};
  // Set up before LoadAd, so that an outcome which comes at once is not missed.
  const Task<LoadOutcome> load = NextLoadOutcome(*state.ad, state.load);
  state.ad->LoadAd();
  state.isLoaded = (co_await load).status == Status2::Success;
  state.isLoading = false;
}

}  // namespace

Task<Result<Status2>> LoadNewAdAsync(BannerSize size) {
  State& state = Immortal<State>();
  AdSdk::First().MarkTestDevice(Settings::Get(kTestDeviceId));
  Note("LoadNewAdAsync called.");
  if (state.isLoaded) {
    Note("ad is already loaded, and now is valid.");
    co_return LoadOutcome{};
  }
  if (!state.ad) CreateBanner(state, size);
  // Not awaited: the caller that starts the load waits below on the shared source, like the
  // others.
  if (!state.isLoading) Load();

  const LoadOutcome outcome = co_await state.load.GetTask();
  Note(outcome.status == Status2::Success ? "ad loaded."
                                          : "ad load fail. raw message: " + outcome.errorMsg);
  co_return outcome;
}

void Show(BannerPosition position) {
  if (const auto& ad = Immortal<State>().ad) ad->Show(position);
}

void Show(double y) {
  if (const auto& ad = Immortal<State>().ad) ad->Show(y);
}

void Dispose() {
  State& state = Immortal<State>();
  if (!state.ad) return;
  // The state lets go of the banner before it is disposed of, so a call made meanwhile finds none.
  std::exchange(state.ad, nullptr)->Dispose();
  state.isLoading = false;
  state.isLoaded = false;
  // Comes after the flags are cleared, so a caller that wakes and asks again starts with a new
  // banner.
  state.load.SetResult(LoadOutcome{Status2::Fail, "the banner was released"});
}

}  // namespace dl::AudienceNetworkBannerService
