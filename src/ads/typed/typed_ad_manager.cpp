/*
 * Runs one queue per ad type, each with its own state and two events. `StartLoadTask` starts a
 * fill of the queue unless one is running; the fill is given `LoadOneAd`, which appends an ad and
 * raises `OneADLoaded`, and its end raises `LoadTaskEnded`. `PlayOverNextAdAsync` takes the oldest
 * ad and starts another fill after a completed show.
 */
#include "ads/typed/typed_ad_manager.h"

#include "ads/ad_queue.h"
#include "engine/immortal.h"
#include "engine/type_name.h"
#include "foundation/exceptions.h"
#include "platform/reachability.h"
#include "platform/runtime_info.h"

namespace dl {
namespace {

template <class Ad>
struct State {
  AdQueue<Ad> queue{TypeName<Ad>() + "Manager"};
  Event<> oneADLoaded;
  Event<> loadTaskEnded;
};

template <class Ad>
AdQueue<Ad>& Queue() {
  return Immortal<State<Ad>>().queue;
}

Task<> Play(const VideoAd& ad) {
  return ad.PlayOverAsync();
}

Task<> Play(const InsAd& ad) {
  return ad.DisplayOverAsync();
}

}  // namespace

template <class Ad>
void TypedAdManager<Ad>::SetPreloadCount(int count) {
  Queue<Ad>().SetPreloadCount(count);
  StartLoadTask();
}

template <class Ad>
void TypedAdManager<Ad>::StartLoadTask() {
  if (!Queue<Ad>().IsLoading()) LoadToCountAsync();
}

template <class Ad>
Task<> TypedAdManager<Ad>::LoadToCountAsync() {
  std::exception_ptr failure;
  try {
    co_await Queue<Ad>().Fill(LoadOneAd);
  } catch (...) {
    // Held back, so that the log entry and `LoadTaskEnded` come after a failure as well; it is
    // thrown on afterwards.
    failure = std::current_exception();
  }
  Queue<Ad>().LogStop();
  LoadTaskEnded()();
  if (failure) std::rethrow_exception(failure);
}

template <class Ad>
Task<> TypedAdManager<Ad>::LoadOneAd() {
  // Queued before `OneADLoaded` is raised, so a listener finds the ad there.
  Queue<Ad>().preloadedAdList.push_back(co_await Ad::LoadOneAdAsync());
  Queue<Ad>().LogLoaded();
  OneADLoaded()();
}

template <class Ad>
void TypedAdManager<Ad>::CullInvalidAd() {
  std::erase_if(Queue<Ad>().preloadedAdList, [](const Ad& ad) {
    if (ad.IsValidate()) return false;
    Log::Info("one ad is invalidate, call up");
    return true;
  });
}

template <class Ad>
Ad TypedAdManager<Ad>::DequeueNextAd() {
  return Queue<Ad>().TakeOldest();
}

template <class Ad>
Task<> TypedAdManager<Ad>::PlayOverNextAdAsync() {
  if (RuntimeInfo::IsDevelopmentEditor()) throw SilentException("not avaliable in editor");
  if (!Reachability::IsNetworkReachable()) throw Exception("Network Not Reachable");
  // The ad leaves the queue before its show. If the show throws, the next line is skipped and no
  // fill starts from here.
  co_await Play(DequeueNextAd());
  StartLoadTask();
}

template <class Ad>
Event<>& TypedAdManager<Ad>::OneADLoaded() {
  return Immortal<State<Ad>>().oneADLoaded;
}

template <class Ad>
Event<>& TypedAdManager<Ad>::LoadTaskEnded() {
  return Immortal<State<Ad>>().loadTaskEnded;
}

template <class Ad>
bool TypedAdManager<Ad>::IsEmpty() {
  return Queue<Ad>().preloadedAdList.empty();
}

// Other files can link these two because they are instantiated here, beside the definitions.
template class TypedAdManager<VideoAd>;
template class TypedAdManager<InsAd>;

Task<> VideoAdManager::SureReadyToPlay() {
  CullInvalidAd();
  if (!IsEmpty()) co_return;
  const CompletionSource<bool> answer;
  // Both listeners go in before the load starts. The wait ends when an ad arrives or the fill
  // ends; a fill that ends with an empty queue answers false.
  const Subscription loaded = OneADLoaded().Add([answer] { answer.SetResult(true); });
  const Subscription ended = LoadTaskEnded().Add([answer] { answer.SetResult(!IsEmpty()); });
  StartLoadTask();
  const bool ready = co_await answer.GetTask();
  OneADLoaded().Remove(loaded);
  LoadTaskEnded().Remove(ended);
  if (!ready) throw Exception("none of ad valiable");
}

bool InsAdManager::IsAnyReadyToPlay() {
  CullInvalidAd();
  return !IsEmpty();
}

}  // namespace dl
