/*
 * Takes the third network's ad through load, show and reload, then checks how a scene element
 * becomes a screen rectangle. A failed load or a failed show keeps the ad object, while closing
 * the ad, watched or not, makes the service load a new one by itself.
 */
#include "ads/ad_fixture.h"
#include "ads/third_network/ad_mob_service.h"
#include "ads/third_network/ad_mob_util.h"
#include "engine/scene_object.h"
#include "ui/ui_engine.h"

namespace dl::test {
namespace {

using testing::HasSubstr;
using ThirdNetwork = AdFixture;

TEST_F(ThirdNetwork, CallsShareALoadAndAFailedOneIsTriedAgain) {
  EXPECT_THAT(FailureOfTask(AdMobService::ShowAdAsync()), HasSubstr("ad is null, plase call"));
  SetTrouble(Source::Third, Trouble::NoAd);
  EXPECT_EQ(Await(AdMobService::LoadNewAdAsync()).errorMsg,
            "[AdMobService] ad load fail.raw message: the stand-in has no ad");
  // The ad object exists by now but has nothing loaded, hence another message than before the
  // first load.
  EXPECT_THAT(FailureOfTask(AdMobService::ShowAdAsync()), HasSubstr("ad not loaded, plase call"));

  SetTrouble(Source::Third, Trouble::None);
  const auto first = AdMobService::LoadNewAdAsync();
  EXPECT_EQ(Await(AdMobService::LoadNewAdAsync()).status, Status2::Success);
  EXPECT_EQ(Await(first).status, Status2::Success);
  EXPECT_EQ(TimesLogged("create new ad."), 1);
  EXPECT_EQ(TimesLogged("ad load request"), 2);
}

TEST_F(ThirdNetwork, AFailedShowKeepsTheAdAndAClosedOneLoadsTheNext) {
  Await(AdMobService::LoadNewAdAsync());
  SetTrouble(Source::Third, Trouble::FailsToShow);
  EXPECT_EQ(Await(AdMobService::ShowAdAsync()).status, Status3::Fail);

  SetTrouble(Source::Third, Trouble::None);
  for (const Status3 status : {Status3::Cancel, Status3::Success}) {
    // The first round plays the very ad whose show failed; nothing was loaded in between.
    const auto show = AdMobService::ShowAdAsync();
    EXPECT_EQ(FailureOfTask(AdMobService::ShowAdAsync()),
              "[AdMobService] a ad is already displaying.");
    status == Status3::Success ? WatchAd() : SkipAd();
    EXPECT_EQ(Await(show).status, status);
    EXPECT_TRUE(RunUntil(AdMobService::IsLoaded));
  }
  // The first ad and one after each of the two closed shows; the failed show adds none.
  EXPECT_EQ(TimesLogged("create new ad."), 3);
}

TEST_F(ThirdNetwork, AScreenRectangleIsWholePixelsFromTheTop) {
  EXPECT_EQ(AdMobUtil::GetScreenRect(nullptr), Rect());
  SceneObject& element = SceneObject::Create("element", &UIEngine::Stuff().CanvasTransform());
  element.SetPlacement({.anchorMin = {0, 0},
                        .anchorMax = {0, 0},
                        .pivot = {0, 0},
                        .anchoredPosition = {10.5F, 1000},
                        .sizeDelta = {100.25F, 51.5F}});
  // The corner is rounded down and the size up: 10.5 gives 10 and 100.25 gives 101. Measured from
  // the top, 1334 - (1000 + 51.5) = 282.5 gives 282.
  EXPECT_EQ(AdMobUtil::GetScreenRect(element), (Rect{{10, 282}, {101, 52}}));
}

}  // namespace
}  // namespace dl::test
