/*
 * Wraps the third network's event-driven ads in tasks. The loaders create an ad and return it once
 * its load has succeeded, failing with an exception otherwise; `WatchAsync` turns the events of a
 * show into one `Result`, which the two functions after it translate for rewarded videos and
 * interstitials. `GetScreenRect` stands apart and converts an element's place on the canvas to
 * banner pixels.
 */
#include "ads/third_network/ad_mob_util.h"

#include <cmath>

#include "ads/providers/load_outcome.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/canvas_scaler.h"
#include "foundation/exceptions.h"
#include "platform/ads/ad_sdk.h"
#include "platform/settings.h"
#include "ui/ui_engine.h"

namespace dl::AdMobUtil {
namespace {

bool isAdMobInited = false;

Task<std::shared_ptr<ThirdNetworkAd>> Load(std::shared_ptr<ThirdNetworkAd> ad,
                                           std::string complaint) {
  // Listens before `LoadAd` is called, so that no outcome slips by. This coroutine's own pointer
  // keeps the ad alive during the wait.
  const Task<LoadOutcome> load = NextLoadOutcome(*ad);
  ad->LoadAd({});
  const LoadOutcome outcome = co_await load;
  if (outcome.status == Status2::Fail) throw Exception(complaint + outcome.errorMsg);
  co_return ad;
}

}  // namespace

Task<> SureAdMobInited() {
  if (isAdMobInited) co_return;
  Log::Info("[admob] Init admob");
  AdSdk::Third().Initialise(Settings::Get(APP_ID));
  Log::Info("[admob] not wait admob init");
  isAdMobInited = true;
}

Task<std::shared_ptr<ThirdNetworkAd>> LoadOneAdMobADAsync() {
  return Load(AdSdk::Third().CreateRewarded(Settings::Get(AD_MOB_ID)),
              "[VideoAd] admob ad load fail.raw message: ");
}

Task<std::shared_ptr<ThirdNetworkAd>> LoadNewInsADAsync() {
  return Load(AdSdk::Third().CreateInterstitial(Settings::Get(INS_AD_ID)),
              "[InsAd] admob fail to load ins ad, raw msg: ");
}

Task<Result<Status3>> WatchAsync(std::shared_ptr<ThirdNetworkAd> ad) {
  // Shared by the listeners, since the reward and the closing are separate events. A reward that
  // comes before the closing gives `Success`, a closing without it `Cancel`.
  const auto earned = std::make_shared<bool>(false);
  const CompletionSource<Result<Status3>> ended;
  ad->rewardEarned.Add([earned] { *earned = true; });
  ad->closed.Add([ended, earned] {
    ended.SetResult(Result<Status3>{*earned ? Status3::Success : Status3::Cancel});
  });
  ad->failedToShow.Add([ended](const std::string& message) {
    ended.SetResult(Result<Status3>{Status3::Fail, message});
  });
  ad->Show();
  co_return co_await ended.GetTask();
}

Task<> PlayOverAdMobAsync(std::shared_ptr<ThirdNetworkAd> ad) {
  const Result<Status3> result = co_await WatchAsync(std::move(ad));
  if (result.status == Status3::Cancel) throw SilentException("[VideoAd] not watch complete");
  if (result.status == Status3::Fail) {
    throw Exception("[VideoAd] admob ad show fail.raw message: " + result.errorMsg);
  }
}

Task<> DisplayOverInsAdAsync(std::shared_ptr<ThirdNetworkAd> ad) {
  // Passes a copy, as the ad is needed again for `Destroy`. A `Cancel` counts as a normal end
  // here.
  const Result<Status3> result = co_await WatchAsync(ad);
  ad->Destroy();
  if (result.status == Status3::Fail) {
    Log::Warning("[InsAd] admob ad show fail.raw message: " + result.errorMsg);
  }
}

Rect GetScreenRect(Ref<SceneObject> element) {
  const CanvasScaler* const canvas =
      element ? GetCanvas(UIEngine::Stuff().CanvasTransform()) : nullptr;
  if (!canvas) return {};
  const Rect world = element->WorldRect();
  Vec2 low = world.min;
  Vec2 high = world.Max();
  // A canvas that no camera shows lies straight over the screen, and is in pixels already.
  if (canvas->Object().GetComponentInParent<Camera>()) {
    low = Camera::Main().WorldToScreenPoint(low);
    high = Camera::Main().WorldToScreenPoint(high);
  }
  // Flips the vertical axis, which runs up on the canvas and down in the result. On a screen 1334
  // high, corners (10.4, 1200.2) and (109.6, 1300.4) give the position (10, 33) and the size (100,
  // 100).
  return {{std::nearbyint(low.x), std::floor(Scene::ScreenSize().y - high.y)},
          {std::ceil(high.x - low.x), std::nearbyint(high.y - low.y)}};
}

CanvasScaler* GetCanvas(const SceneObject& object) {
  return object.GetComponentInParent<CanvasScaler>();
}

}  // namespace dl::AdMobUtil
