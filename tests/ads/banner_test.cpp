/*
 * Checks that the banner service answers its callers, whether they share a load, retry out of a
 * failure or are cut off by `Dispose`. Log lines and the scripted banner's counter tell a new
 * request from a shared one. The banner object is kept after a failed load and made anew after a
 * release.
 */
#include "ads/ad_fixture.h"
#include "ads/banner/audience_network_banner_service.h"
#include "ads/banner/dialog_ad.h"
#include "ads/scripted_provider.h"
#include "engine/scene_object.h"
#include "ui/dialog/dialog_banner.h"

namespace dl::test {
namespace {

namespace Service = AudienceNetworkBannerService;
using Banner = AdFixture;

Task<Result<Status2>> Load() {
  return Service::LoadNewAdAsync(BannerSize::Standard);
}

TEST_F(Banner, CallsShareOneLoadAndLaterOnesAreAnsweredAtOnce) {
  // Neither call has a banner to work on yet, and the early `Show` isn't remembered: after the
  // load nothing is on the screen until the next `Show`.
  Service::Show(BannerPosition::Top);
  Service::Dispose();
  const auto first = Load();
  const auto second = Load();
  EXPECT_EQ(Await(first).status, Status2::Success);
  EXPECT_EQ(Await(second).status, Status2::Success);
  EXPECT_TRUE(Load().IsDone());
  EXPECT_EQ(TimesLogged("ad load request"), 1);

  EXPECT_FALSE(Scene::Find("adBanner"));
  Service::Show(20.0);
  // On a screen 1334 high, 1334 - 100 - 1194 leaves 40 above the banner, twice the 20 asked for.
  EXPECT_EQ(Scene::Find("adBanner")->WorldRect(), (Rect{{0, 1194}, {750, 100}}));
}

Task<Result<Status2>> LoadAndRetry() {
  // Resumes when the shared load fails and asks again at once, perhaps before the other caller has
  // its answer, which must still be the failure.
  co_await Load();
  SetTrouble(Source::Banner, Trouble::None);
  co_return co_await Load();
}

TEST_F(Banner, ARetryLoadsTheSameBannerAndItsSuccessReachesOnlyThatCall) {
  SetTrouble(Source::Banner, Trouble::NoAd);
  const auto retrying = LoadAndRetry();
  const Result<Status2> failed = Await(Load());
  EXPECT_EQ(failed.status, Status2::Fail);
  EXPECT_EQ(failed.errorMsg, "the stand-in has no ad");

  EXPECT_EQ(Await(Load()).status, Status2::Success);
  EXPECT_EQ(Await(retrying).status, Status2::Success);
  EXPECT_EQ(TimesLogged("create new ad."), 1);
  // The first request was shared and failed; the second is the retry, which also serves the later
  // `Load`.
  EXPECT_EQ(TimesLogged("ad load request"), 2);
}

TEST_F(Banner, AnAnsweredLoadLeavesNoListenerBehind) {
  ScriptedProvider& provider = ScriptedProvider::Installed();
  Service::Dispose();
  for (int failure = 1; failure <= 3; ++failure) {
    const auto load = Load();
    provider.banner->failedToLoad("no fill");
    ASSERT_EQ(Await(load).status, Status2::Fail);
    EXPECT_FALSE(provider.banner->loaded.HasListeners());
    EXPECT_FALSE(provider.banner->failedToLoad.HasListeners());
  }
  const auto first = Load();
  const auto second = Load();
  provider.banner->loaded();
  EXPECT_EQ(Await(first).status, Status2::Success);
  EXPECT_EQ(Await(second).status, Status2::Success);
  EXPECT_FALSE(provider.banner->loaded.HasListeners());
  EXPECT_FALSE(provider.banner->failedToLoad.HasListeners());
  // Three failed loads and one shared by two callers, on the same banner.
  EXPECT_EQ(provider.banner->loads, 4);
}

TEST_F(Banner, ReleasingAnswersThoseWhoWait) {
  const auto waiting = Load();
  Service::Dispose();
  // No frame has run since: `Dispose` itself gives the answer.
  ASSERT_TRUE(waiting.IsDone());
  EXPECT_EQ(waiting.Result().status, Status2::Fail);

  EXPECT_EQ(Await(Load()).status, Status2::Success);
  EXPECT_EQ(TimesLogged("create new ad."), 2);
}

TEST_F(Banner, ADialogGetsItOnlyWhileItIsStillOpen) {
  DialogAd::Init();
  for (const bool stillOpen : {false, true}) {
    DialogBanner::Hooks().show([stillOpen] { return stillOpen; });
    RunFrames(2);
    EXPECT_EQ(Scene::Find("adBanner") != nullptr, stillOpen);
    DialogBanner::Hooks().release();
    EXPECT_FALSE(Scene::Find("adBanner"));
  }
}

}  // namespace
}  // namespace dl::test
