#include "ads/ad_manager.h"

#include "ads/ad_fixture.h"
#include "ads/game_ad.h"
#include "ads/providers/facebook_ad.h"
#include "ads/providers/ovra_ad.h"
#include "ads/scripted_provider.h"
#include "engine/scene_object.h"

namespace dl::test {
namespace {

// Logged once for each load that the first provider fails, so its count is the number of
// fallbacks. It must match the log letter for letter.
constexpr char kFirstHadNone[] =
    "[GameAD] FacebookAD laoding exception: [VideoAd] fb ad load fail. raw message: ";

class AdManager : public AdFixture {
 protected:
  AdManager() { GameAD::Init(); }

  static void Preload(int count) {
    ADManager::SetPreloadCount(count);
    RunFrames(count);
  }
};

TEST_F(AdManager, OneLoopFillsTheQueueToItsLatestCount) {
  // The second count arrives while the loop for the first still waits, and that loop takes it up:
  // two loads, but one start and one stop.
  ADManager::SetPreloadCount(1);
  ADManager::SetPreloadCount(2);
  EXPECT_FALSE(ADManager::IsAnyAdPreloaded());
  EXPECT_EQ(FailureOfTask(ADManager::ShowNextAdAsync()), "no ad can pop");
  RunFrames(10);

  EXPECT_TRUE(ADManager::IsAnyAdPreloaded());
  EXPECT_TRUE(Logged("[ADManager] one ad loaded, now count: 2 [FacebookAD, FacebookAD]"));
  EXPECT_EQ(TimesLogged("one ad loaded"), 2);
  EXPECT_EQ(TimesLogged("[ADManager] preload task start"), 1);
  EXPECT_EQ(TimesLogged("[ADManager] preload task stop"), 1);
  EXPECT_EQ(SceneObject::Root().ChildCount(), 1) << "both loads share one receiver";
}

TEST_F(AdManager, EitherProviderTellsWatchedFromSkippedAndIsReplaced) {
  for (const Trouble first : {Trouble::None, Trouble::NoAd}) {
    SetTrouble(Source::First, first);
    // The second round keeps the FacebookAD of the first and adds an OvraAD. Each show then takes
    // that OvraAD and the refill brings another, so the queue reads the same and the fallbacks are
    // 1 + 2 = 3.
    Preload(first == Trouble::None ? 1 : 2);
    const std::string queued = ADManager::PrintLoadedAdType();
    for (const bool toTheEnd : {true, false}) {
      const Task<bool> show = ADManager::ShowNextAdAsync();
      toTheEnd ? WatchAd() : SkipAd();
      EXPECT_EQ(Await(show), toTheEnd) << queued;
      RunFrames(2);
      EXPECT_EQ(ADManager::PrintLoadedAdType(), queued);
    }
  }
  EXPECT_TRUE(Logged("OvraAD: The ad was successfully shown."));
  EXPECT_EQ(TakeComplaints(kFirstHadNone), 3);
}

TEST_F(AdManager, AnAdThatDoesNotAppearCountsAsNotWatched) {
  Preload(1);
  SetTrouble(Source::First, Trouble::FailsToShow);
  EXPECT_FALSE(Await(ADManager::ShowNextAdAsync()));

  SetTrouble(Source::First, Trouble::FailsToLoad);
  SetTrouble(Source::Second, Trouble::FailsToShow);
  RunFrames();
  EXPECT_FALSE(Await(ADManager::ShowNextAdAsync()));
  EXPECT_EQ(TakeComplaints("OvraAD: The ad failed to be shown."), 1);
  EXPECT_EQ(TakeComplaints(kFirstHadNone), 1);
}

TEST_F(AdManager, AFailedShowReachesTheCallerAndTheQueueRefills) {
  Preload(1);
  SetTrouble(Source::First, Trouble::NoAd);
  SetTrouble(Source::Second, Trouble::NoAd);
  // An OvraAD joins the queue even though its provider has no ad; the lack comes out when it is
  // played.
  Preload(2);
  EXPECT_EQ(TakeComplaints(kFirstHadNone), 1);
  ASSERT_EQ(ADManager::PrintLoadedAdType(), "[FacebookAD, OvraAD]");
  EXPECT_TRUE(ADManager::IsAnyAdPreloaded()) << "readiness is the oldest ad's";

  SetTrouble(Source::First, Trouble::None);
  EXPECT_EQ(FailureOfTask(ADManager::ShowNextAdAsync()),
            "OvraAD:native Advertisement is not ready:");
  RunFrames();
  EXPECT_EQ(ADManager::PrintLoadedAdType(), "[FacebookAD, FacebookAD]");
}

TEST_F(AdManager, ProvidersWithoutAdsAreLeftInPeace) {
  SetTrouble(Source::First, Trouble::NoAd);
  SetTrouble(Source::Second, Trouble::NoAd);
  // Both places are taken by ads that aren't ready. The queue still counts as full, so no further
  // load is tried.
  Preload(2);
  EXPECT_EQ(TakeComplaints(kFirstHadNone), 2);
  const auto lines = LogLines().size();
  RunSeconds(60);
  EXPECT_FALSE(ADManager::IsAnyAdPreloaded());
  EXPECT_EQ(LogLines().size(), lines);

  // Readiness is asked anew at each call: the queued ads become ready with no load and no frame in
  // between.
  SetTrouble(Source::Second, Trouble::None);
  EXPECT_TRUE(ADManager::IsAnyAdPreloaded());
}

TEST_F(AdManager, AFailedLoadIsOnlyLoggedAndTheNextLoopMayStart) {
  ADManager::SetLoadOneAdHandler(nullptr);
  Preload(1);
  EXPECT_EQ(TakeComplaints("[ADManager] LoadToCountAsync has exception"), 1);
  EXPECT_EQ(TakeComplaints("ADManager:LoadOneAdHandler not set yet:"), 1);
  EXPECT_FALSE(Logged("preload task stop"));

  // The failed loop must count as over, or asking for the same count of 1 would start nothing.
  GameAD::Init();
  Preload(1);
  EXPECT_TRUE(ADManager::IsAnyAdPreloaded());
}

TEST_F(AdManager, AnAdRefusesASecondShowWhileItPlays) {
  FacebookAD first;
  OvraAD second;
  for (const auto& [ad, name] : {std::pair<AD*, std::string>{&first, "FacebookAD"},
                                 std::pair<AD*, std::string>{&second, "OvraAD"}}) {
    Await(ad->LoadAsync());
    const Task<bool> show = ad->PlayAdAsync();
    EXPECT_EQ(FailureOfTask(ad->PlayAdAsync()), name + ":PlayAdAsync task is already running:");
    WatchAd();
    EXPECT_TRUE(Await(show));
  }
}

TEST_F(AdManager, TheFirstEndingDecidesAndTheVideoIsReleasedOnce) {
  const auto& provider = ScriptedProvider::Installed();
  ADManager::SetPreloadCount(1);

  using Ad = FullScreenAd;
  // The events in the order they are raised, and the result expected. In the last case `closed`
  // has already decided, so the late `completed` changes nothing.
  const std::pair<std::vector<Event<> Ad::*>, bool> cases[] = {
      {{&Ad::completed, &Ad::closed, &Ad::activityDestroyed}, true},
      {{&Ad::completed, &Ad::activityDestroyed}, true},
      {{&Ad::closed, &Ad::completed, &Ad::activityDestroyed}, false},
  };
  for (const auto& [events, watched] : cases) {
    // A copy, because the refill after each show puts a new video into `latest`; the next round
    // then works with that one.
    const auto video = provider.latest;
    video->loaded();
    const Task<bool> show = ADManager::ShowNextAdAsync();
    for (const auto event : events) ((*video).*event)();
    EXPECT_EQ(Await(show), watched);
    EXPECT_EQ(video->releases, 1);
  }

  const auto broken = provider.latest;
  broken->showThrows = true;
  broken->loaded();
  EXPECT_EQ(FailureOfTask(ADManager::ShowNextAdAsync()), "no screen");
  EXPECT_EQ(broken->releases, 1);
  provider.latest->loaded();
  EXPECT_TRUE(ADManager::IsAnyAdPreloaded());
}

}  // namespace
}  // namespace dl::test
