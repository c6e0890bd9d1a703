/*
 * Loads and shows an ad of either kind from whichever provider the manifest names, or from the
 * first that delivers. One pair of coroutines, `Load` and `Show`, serves both kinds; a `Kind`
 * carries the tag, the wording and the provider functions that differ. The `TypedAd` from `Load`
 * holds the pointer of the provider that delivered, and `Show` picks its provider by that pointer.
 */
#include "ads/typed/typed_ad.h"

#include <fmt/core.h>

#include "ads/providers/fb_ad_util.h"
#include "ads/third_network/ad_mob_util.h"
#include "engine/log.h"
#include "foundation/exceptions.h"
#include "net/env/game_manifest_manager.h"

namespace dl {
namespace {

/// All in which the two kinds of ad differ.
struct Kind {
  const char* tag;
  const char* noun;
  bool logsFixedChoice;  ///< Whether "fb" and "admob" log their steps, as "normal" does.
  Task<std::shared_ptr<FullScreenAd>> (*loadFirst)();
  Task<std::shared_ptr<ThirdNetworkAd>> (*loadThird)();
  Task<> (*showFirst)(std::shared_ptr<FullScreenAd>);
  Task<> (*showThird)(std::shared_ptr<ThirdNetworkAd>);
};

constexpr Kind kVideo{.tag = "VideoAd",
                      .noun = "video",
                      .logsFixedChoice = false,
                      .loadFirst = FBAdUtil::LoadOneVideoAdAsync,
                      .loadThird = AdMobUtil::LoadOneAdMobADAsync,
                      .showFirst = FBAdUtil::PlayOverVideoAdAsync,
                      .showThird = AdMobUtil::PlayOverAdMobAsync};

constexpr Kind kInterstitial{.tag = "InsAd",
                             .noun = "Ins",
                             .logsFixedChoice = true,
                             .loadFirst = FBAdUtil::LoadNewInsAd,
                             .loadThird = AdMobUtil::LoadNewInsADAsync,
                             .showFirst = FBAdUtil::DisplayOverInsAdAsync,
                             .showThird = AdMobUtil::DisplayOverInsAdAsync};

void Note(const Kind& kind, std::string_view text) {
  Log::Info(fmt::format("[{}] {}", kind.tag, text));
}

Task<TypedAd> LoadFromFirst(Kind kind, bool logs) {
  if (logs) Note(kind, "try load fb");
  const auto ad = co_await kind.loadFirst();
  if (logs) Note(kind, "load fb comeplete");
  co_return TypedAd{.fbAd = ad};
}

Task<TypedAd> LoadFromThird(Kind kind, bool logs) {
  // The network has to be started before an ad is asked of it; once it is started, this returns at
  // once.
  co_await AdMobUtil::SureAdMobInited();
  if (logs) Note(kind, "load fb fail, try load ad mob");
  const auto ad = co_await kind.loadThird();
  if (logs) Note(kind, "load admob complete");
  co_return TypedAd{.adMobAd = ad};
}

Task<TypedAd> Load(Kind kind) {
  const std::string category = GameManifestManager::Get(ManifestKey::kVideoAd, "normal");
  // A fixed choice has no fallback: the provider's own exception goes on to the caller.
  if (category == "fb") co_return co_await LoadFromFirst(kind, kind.logsFixedChoice);
  if (category == "admob") co_return co_await LoadFromThird(kind, kind.logsFixedChoice);
  if (category != "normal") throw Exception("unsupport category: " + category);

  // The first provider is asked first. If it throws, the third network gets its turn; if both
  // throw, the loop runs out and the failure below is a silent one.
  for (const auto loadFrom : {LoadFromFirst, LoadFromThird}) {
    try {
      co_return co_await loadFrom(kind, true);
    } catch (const std::exception&) {
      continue;
    }
  }
  Note(kind, "both fb nor admob load fail");
  throw SilentException(fmt::format("none of {} ad avaliable", kind.noun));
}

Task<> Show(Kind kind, TypedAd ad) {
  // A default-made ad has neither pointer, and fails here before a provider is called.
  if (!ad.fbAd && !ad.adMobAd) throw Exception(fmt::format("none of {} ad is loaded", kind.noun));
  const Task<> show = ad.fbAd ? kind.showFirst(ad.fbAd) : kind.showThird(ad.adMobAd);
  co_await show;
}

}  // namespace

Task<VideoAd> VideoAd::LoadOneAdAsync() {
  // The loaded `TypedAd` becomes the base part of the new `VideoAd`.
  co_return VideoAd{co_await Load(kVideo)};
}

Task<> VideoAd::PlayOverAsync() const {
  // `Show` takes its `TypedAd` by value, so the coroutine holds its own copy of the pointers and
  // can outlive this object.
  return Show(kVideo, *this);
}

Task<InsAd> InsAd::LoadOneAdAsync() {
  co_return InsAd{co_await Load(kInterstitial)};
}

Task<> InsAd::DisplayOverAsync() const {
  return Show(kInterstitial, *this);
}

}  // namespace dl
