/*
 * Implements the three provider interfaces without a network, with `AdCard` in place of a video
 * and a template strip in place of a banner. `Install` hands the providers to `AdSdk`, whose
 * callers then create ads from them. Loads and shows consult one shared table of troubles at the
 * moment they run, so a test can set a trouble between a load and its show. Events of the ad
 * objects pass through `WhileHeld`, which silences them after a release.
 */
#include "ads/stand_in/ad_stand_ins.h"

#include <map>

#include "ads/stand_in/ad_card.h"
#include "ads/stand_in/stand_in_ad.h"
#include "engine/immortal.h"
#include "engine/templates/template.h"
#include "platform/ads/ad_sdk.h"

namespace dl::AdStandIns {
namespace {

using Troubles = std::map<Source, Trouble>;

class FirstAd final : public StandInAd<FullScreenAd, Source::First> {
 public:
  void SetReceiver(SceneObject&) override {}
  void LoadAd() override { Load(); }
  void Dispose() override { Release(); }
  bool IsValid() const override { return isLoaded_; }

  void Show() override {
    if (!CanShow()) return Later([this] { activityDestroyed(); });
    // Cleared before the card opens: one load pays for one show, and `IsValid` is false until the
    // next load.
    isLoaded_ = false;
    // `closed` comes first and `activityDestroyed` a frame after it; an owner that disposes of the
    // ad on `closed` does not hear the second.
    const auto end = [this] {
      closed();
      Later([this] { activityDestroyed(); });
    };
    view_ = AdCard::Open({WhileHeld([this] { completed(); }), WhileHeld(end)}).Object();
  }
};

class Banner final : public StandInAd<BannerAd, Source::Banner> {
 public:
  explicit Banner(BannerSize size) : height_(static_cast<float>(size) * kUnitsPerPoint) {}

  void SetReceiver(SceneObject&) override {}
  void LoadAd() override { Load(); }
  void Dispose() override { Release(); }
  void Show(BannerPosition position) override { Place(position == BannerPosition::Top ? 1 : 0, 0); }
  // The distance is measured down from the top, so 50 points become an offset of -100.
  void Show(double y) override { Place(1, -static_cast<float>(y) * kUnitsPerPoint); }

 private:
  static constexpr float kUnitsPerPoint = 2;

  void Place(float anchorY, float offset) {
    if (!CanShow()) return;
    if (!view_) view_ = Template::Load("Ads/AdBanner").Instantiate();
    SceneObject& strip = *view_->Find("adBanner");
    // Anchor and pivot coincide, so the strip's own top or bottom edge lands on the matching edge
    // of its parent.
    const Vec2 anchor{0.5F, anchorY};
    strip.SetPlacement({.anchorMin = anchor,
                        .anchorMax = anchor,
                        .pivot = anchor,
                        .anchoredPosition = {0, offset},
                        .sizeDelta = {strip.Size().x, height_}});
  }

  float height_;
};

class FirstProvider final : public FirstAdProvider {
 public:
  void MarkTestDevice(const std::string&) override {}
  std::shared_ptr<FullScreenAd> CreateRewardedVideo(const std::string&) override {
    return std::make_shared<FirstAd>();
  }
  std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string&) override {
    return std::make_shared<FirstAd>();
  }
  std::shared_ptr<BannerAd> CreateBanner(const std::string&, BannerSize size) override {
    return std::make_shared<Banner>(size);
  }
};

class SecondProvider final : public SecondAdProvider {
 public:
  void Initialise(const std::string&, bool) override { isInitialised_ = true; }

  bool HasAdReady() const override {
    const Trouble trouble = TroubleOf(Source::Second);
    // `FailsToShow` still counts as ready, so that trouble comes out in `Show`.
    return isInitialised_ && trouble != Trouble::NoAd && trouble != Trouble::FailsToLoad;
  }

  void Show(std::function<void(ShowOutcome)> report) override {
    if (!HasAdReady() || TroubleOf(Source::Second) == Trouble::FailsToShow) {
      // Posted, so that the caller has returned from `Show` before it hears of the failure.
      return Frame::Post([report] { report(ShowOutcome::Failed); });
    }
    AdCard::Open({.closed = [report](bool watched) {
      report(watched ? ShowOutcome::Finished : ShowOutcome::Skipped);
    }});
  }

 private:
  bool isInitialised_ = false;
};

class ThirdAd final : public StandInAd<ThirdNetworkAd, Source::Third> {
 public:
  void LoadAd(const LoadRequest&) override { Load(); }
  bool IsLoaded() const override { return isLoaded_; }
  void Destroy() override { Release(); }

  void Show() override {
    if (!CanShow()) return Later([this] { failedToShow("the stand-in has nothing to show"); });
    const auto end = [this] {
      // Cleared at the end of the show, before `closed`, so that a listener already finds the ad
      // used up.
      isLoaded_ = false;
      closed();
    };
    view_ = AdCard::Open({WhileHeld([this] { rewardEarned(); }), WhileHeld(end)}).Object();
  }
};

class ThirdNetwork final : public ThirdAdNetwork {
 public:
  void Initialise(const std::string&) override {}
  std::shared_ptr<ThirdNetworkAd> CreateRewarded(const std::string&) override {
    return std::make_shared<ThirdAd>();
  }
  std::shared_ptr<ThirdNetworkAd> CreateInterstitial(const std::string&) override {
    return std::make_shared<ThirdAd>();
  }
};

}  // namespace

void Install() {
  AdSdk::Install(std::make_unique<FirstProvider>());
  AdSdk::Install(std::make_unique<SecondProvider>());
  AdSdk::Install(std::make_unique<ThirdNetwork>());
}

void SetTrouble(Source source, Trouble trouble) {
  Immortal<Troubles>()[source] = trouble;
}

Trouble TroubleOf(Source source) {
  // A source that was never set gets an entry of `Trouble::None`, the enum's zero value.
  return Immortal<Troubles>()[source];
}

}  // namespace dl::AdStandIns
