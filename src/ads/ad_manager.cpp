/*
 * Keeps one queue of rewarded ads filled and plays from it. StartLoadTask runs LoadToCountAsync,
 * which calls LoadOneAd until the preload count is reached, and each LoadOneAd asks the handler
 * for one ad. ShowNextAdAsync takes an ad out, plays it, disposes of it and starts loading again.
 * The handler must be set before a count above zero, or the first load throws.
 */
#include "ads/ad_manager.h"

#include "ads/ad_queue.h"
#include "engine/immortal.h"
#include "engine/type_name.h"
#include "foundation/exceptions.h"

namespace dl::ADManager {
namespace {

constexpr char kName[] = "ADManager";

struct State {
  AdQueue<std::shared_ptr<AD>> queue{kName};
  LoadOneAdHandler loadOneAd;
};

auto& Queue() {
  return Immortal<State>().queue;
}

// StartLoadTask does not await this task, so a failure has to be caught and logged here to be
// noticed.
Task<> LoadAndLogFailure() {
  try {
    co_await LoadToCountAsync();
  } catch (const std::exception& failure) {
    Log::Warning("[ADManager] LoadToCountAsync has exception");
    Log::Error(failure.what());
  }
}

void Replace(AD& spent) {
  Guarded([&spent] { spent.Dispose(); });
  StartLoadTask();
}

}  // namespace

void SetLoadOneAdHandler(LoadOneAdHandler handler) {
  Immortal<State>().loadOneAd = std::move(handler);
}

void SetPreloadCount(int count) {
  Queue().SetPreloadCount(count);
  StartLoadTask();
}

bool IsAnyAdPreloaded() {
  const auto& ads = Queue().preloadedAdList;
  return !ads.empty() && ads.front()->IsReady();
}

Task<bool> ShowNextAdAsync() {
  // The ad leaves the queue before it plays, so a second call cannot get the same one. An empty
  // queue throws here, outside the try, and Replace does not run.
  const std::shared_ptr<AD> ad = PopNextAd();
  bool watched = false;
  try {
    Log::Info("11");
    watched = co_await ad->PlayAdAsync();
    Log::Info("22");
  } catch (...) {
    Replace(*ad);
    throw;
  }
  Replace(*ad);
  co_return watched;
}

void StartLoadTask() {
  Log::Info("StartLoadTask");
  // A second loop beside the first could load more ads than the count asks for.
  if (!Queue().IsLoading()) LoadAndLogFailure();
}

Task<> LoadToCountAsync() {
  co_await Queue().Fill(LoadOneAd);
  Queue().LogStop();
}

Task<> LoadOneAd() {
  const LoadOneAdHandler& load = Immortal<State>().loadOneAd;
  if (!load) throw NoisyException(kName, "LoadOneAdHandler not set yet", "");
  Queue().preloadedAdList.push_back(co_await load());
  Queue().LogLoaded(" " + PrintLoadedAdType());
}

std::shared_ptr<AD> PopNextAd() {
  return Queue().TakeNewest();
}

std::string PrintLoadedAdType() {
  std::string names;
  for (const auto& entry : Queue().preloadedAdList) {
    // Through a reference to a polymorphic class, typeid gives the object's own class, such as
    // FacebookAD, and not AD.
    const AD& ad = *entry;
    names += (names.empty() ? "" : ", ") + TypeName(typeid(ad));
  }
  return "[" + names + "]";
}

}  // namespace dl::ADManager
