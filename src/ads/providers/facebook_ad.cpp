/*
 * Puts one video of the first provider behind the AD interface. LoadAsync fetches it, PlayAdAsync
 * hands it to WatchAsync, which also disposes of it, and Dispose releases a video that was not
 * shown.
 */
#include "ads/providers/facebook_ad.h"

#include "ads/providers/fb_ad_util.h"
#include "engine/log.h"
#include "foundation/exceptions.h"

namespace dl {

Task<> FacebookAD::LoadAsync() {
  Log::Info("[VideoAd] try load fb");
  ad_ = co_await FBAdUtil::LoadOneVideoAdAsync();
  Log::Info("[VideoAd] load fb comeplete");
}

Task<bool> FacebookAD::PlayAdAsync() {
  // Checked first, because a running show has already emptied ad_ and would otherwise be reported
  // as a missing video.
  if (runningPlayAdTask_ && !runningPlayAdTask_->IsDone()) {
    throw NoisyException("FacebookAD", "PlayAdAsync task is already running", "");
  }
  if (!ad_) throw NullReferenceException("FacebookAD has no video to show");
  const Task<bool> show = FBAdUtil::WatchAsync(std::exchange(ad_, nullptr));
  runningPlayAdTask_ = show;
  co_return co_await show;
}

void FacebookAD::Dispose() {
  if (const auto ad = std::exchange(ad_, nullptr)) ad->Dispose();
}

}  // namespace dl
