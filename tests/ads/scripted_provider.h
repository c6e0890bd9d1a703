/// A first provider whose videos and banner report nothing until the test raises their events.
#pragma once

#include "platform/ads/ad_sdk.h"

namespace dl::test {

struct ScriptedVideo : FullScreenAd {
  void SetReceiver(SceneObject&) override {}
  void LoadAd() override {}
  void Dispose() override { ++releases; }
  bool IsValid() const override { return isValid; }
  void Show() override {
    if (showThrows) throw Exception("no screen");
  }

  int releases = 0;
  bool isValid = true;
  bool showThrows = false;
};

struct ScriptedBanner : BannerAd {
  void SetReceiver(SceneObject&) override {}
  void LoadAd() override { ++loads; }
  void Dispose() override {}
  void Show(BannerPosition) override {}
  void Show(double) override {}

  // Counts the requests on this banner, so a new banner begins at zero again.
  int loads = 0;
};

struct ScriptedProvider : FirstAdProvider {
  // Each call replaces the installed provider with a new one. Ownership goes to `AdSdk`, so the
  // reference is good only until the next `Install`; the cast holds because the line before put
  // this type there.
  static ScriptedProvider& Installed() {
    AdSdk::Install(std::make_unique<ScriptedProvider>());
    return static_cast<ScriptedProvider&>(AdSdk::First());
  }

  void MarkTestDevice(const std::string&) override {}
  std::shared_ptr<FullScreenAd> CreateRewardedVideo(const std::string&) override {
    // Keeps the newest video only: a test that needs an earlier one must copy the pointer before
    // the next load.
    return latest = std::make_shared<ScriptedVideo>();
  }
  // An empty pointer: this provider has no interstitials.
  std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string&) override { return {}; }
  std::shared_ptr<BannerAd> CreateBanner(const std::string&, BannerSize) override {
    return banner = std::make_shared<ScriptedBanner>();
  }

  std::shared_ptr<ScriptedVideo> latest;
  std::shared_ptr<ScriptedBanner> banner;
};

}  // namespace dl::test
