/*
 * Tests the preload queues of video and interstitial ads, which turn to the third network when the
 * first provider has no ad. `SureReadyToPlay` starts a loop if needed and ends when an ad is ready
 * or none can be had, and `PlayOverNextAdAsync` takes the oldest ad. A video that isn't watched to
 * its end is a failure and brings no refill, while an interstitial may be skipped or fail to
 * appear and is still replaced.
 */
#include "ads/ad_fixture.h"
#include "ads/scripted_provider.h"
#include "ads/typed/typed_ad_manager.h"
#include "net/bridge/simulated_native.h"
#include "platform/reachability.h"
#include "platform/runtime_info.h"

namespace dl::test {
namespace {

class TypedAds : public AdFixture {
 protected:
  // Playing is refused without a network, so the answer is fixed here and doesn't depend on the
  // machine.
  TypedAds() { Reachability::Override(true); }

  static void Choose(const std::string& category) {
    SimulatedNative::SetManifestText(R"({"video-ad":")" + category + R"("})");
  }
};

TEST_F(TypedAds, TheOldestPlaysFirstAndOnlyACompletedShowRefills) {
  SetTrouble(Source::First, Trouble::NoAd);
  VideoAdManager::SetPreloadCount(2);
  // This ad comes from the third network; once the trouble is lifted, the next comes from the
  // first provider. The two skipped shows therefore fail with two different texts, in that order.
  Await(VideoAdManager::SureReadyToPlay());
  SetTrouble(Source::First, Trouble::None);
  RunFrames(3);

  for (const char* failure : {"[VideoAd] not watch complete", "not watched complete"}) {
    const Task<> show = VideoAdManager::PlayOverNextAdAsync();
    SkipAd();
    EXPECT_EQ(FailureOfTask(show), failure);
  }
  EXPECT_EQ(FailureOfTask(VideoAdManager::PlayOverNextAdAsync()), "no ad can pop");

  Await(VideoAdManager::SureReadyToPlay());
  RunFrames(3);
  const Task<> show = VideoAdManager::PlayOverNextAdAsync();
  WatchAd();
  Await(show);
  RunFrames(3);
  // The queue reached two three times: at the first fill, at the one asked for after it ran empty,
  // and at the refill after the watched ad.
  EXPECT_EQ(TimesLogged("[VideoAdManager] one ad loaded, now count: 2"), 3);
}

Task<> AskAgainAtOnce() {
  try {
    co_await VideoAdManager::SureReadyToPlay();
  } catch (const Exception& failure) {
    EXPECT_STREQ(failure.what(), "none of ad valiable");
    SetTrouble(Source::Third, Trouble::None);
  }
  // This runs straight out of the failed loop's report. That loop must already count as over, or
  // the call would start no new one.
  co_await VideoAdManager::SureReadyToPlay();
}

TEST_F(TypedAds, WhoeverHearsThatThereIsNoAdCanStartTheNextLoop) {
  SetTrouble(Source::First, Trouble::NoAd);
  SetTrouble(Source::Third, Trouble::NoAd);
  VideoAdManager::SetPreloadCount(1);
  Await(AskAgainAtOnce());
  EXPECT_EQ(TakeComplaints("SilentException: none of video ad avaliable"), 1);
  EXPECT_EQ(TimesLogged("[VideoAdManager] preload task stop"), 2);
  EXPECT_EQ(TimesLogged("[admob] Init admob"), 1);
}

TEST_F(TypedAds, AnInterstitialNeedNotBeWatchedOrEvenAppear) {
  InsAdManager::SetPreloadCount(1);
  ASSERT_TRUE(RunUntil(InsAdManager::IsAnyReadyToPlay));
  // The queued ad is loaded already and still plays; only its replacement has to come from the
  // third network.
  SetTrouble(Source::First, Trouble::NoAd);
  const Task<> show = InsAdManager::PlayOverNextAdAsync();
  SkipAd();
  Await(show);

  ASSERT_TRUE(RunUntil(InsAdManager::IsAnyReadyToPlay));
  EXPECT_TRUE(Logged("[InsAd] load admob complete"));
  SetTrouble(Source::Third, Trouble::FailsToShow);
  Await(InsAdManager::PlayOverNextAdAsync());
  EXPECT_EQ(TakeComplaints("[InsAd] admob ad show fail."), 1);
  EXPECT_TRUE(RunUntil(InsAdManager::IsAnyReadyToPlay));
}

TEST_F(TypedAds, AnExpiredAdIsCulled) {
  const auto& provider = ScriptedProvider::Installed();
  VideoAdManager::SetPreloadCount(2);
  // Held apart, since `loaded` lets the loop ask for the second video, which then becomes
  // `latest`.
  const auto expired = provider.latest;
  expired->loaded();
  provider.latest->loaded();
  expired->isValid = false;

  EXPECT_TRUE(VideoAdManager::SureReadyToPlay().IsDone());
  EXPECT_EQ(VideoAdManager::DequeueNextAd().fbAd, provider.latest);
  // Zero shows that the expired ad was dropped, not left in the queue.
  EXPECT_TRUE(Logged("ad poped, remain count: 0"));
}

TEST_F(TypedAds, NothingPlaysOfflineOrInTheEditor) {
  Reachability::Override(false);
  EXPECT_EQ(FailureOfTask(InsAdManager::PlayOverNextAdAsync()), "Network Not Reachable");
  RuntimeInfo::SetDevelopmentEditor(true);
  // The network is still off, so this text also shows that the editor is checked first.
  EXPECT_EQ(FailureOfTask(InsAdManager::PlayOverNextAdAsync()), "not avaliable in editor");
}

/// The manifest's choice, and how a load fails when nobody has an ad.
class FixedChoice : public TypedAds,
                    public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FixedChoice, NeverFallsBack) {
  Choose(GetParam().first);
  SetTrouble(Source::First, Trouble::NoAd);
  SetTrouble(Source::Third, Trouble::NoAd);
  // Both sources are empty, so a fallback would end in another message than that of the chosen
  // one.
  EXPECT_THAT(FailureOfTask(VideoAd::LoadOneAdAsync()), testing::StartsWith(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(TypedAds, FixedChoice,
                         testing::Values(std::pair("fb", "[VideoAd] fb ad load fail."),
                                         std::pair("admob", "[VideoAd] admob ad load fail."),
                                         std::pair("other", "unsupport category: other")));

}  // namespace
}  // namespace dl::test
