/*
 * Connects the dialogs' banner hooks to the banner service: showing loads the banner and puts it
 * at the top, releasing disposes of it.
 */
#include "ads/banner/dialog_ad.h"

#include "ads/banner/audience_network_banner_service.h"
#include "ui/dialog/dialog_banner.h"

namespace dl::DialogAd {
namespace {

namespace Banner = AudienceNetworkBannerService;

Task<> ShowAdAsync(std::function<bool()> stillWanted) {
  const Result<Status2> result = co_await Banner::LoadNewAdAsync(BannerSize::Standard);
  // Asked after the wait, because the wish may have lapsed during the load.
  if (result.status == Status2::Success && stillWanted()) Banner::Show(BannerPosition::Top);
}

}  // namespace

void Init() {
  DialogBanner::Hooks() = {.show = ShowAdAsync, .release = Banner::Dispose};
}

}  // namespace dl::DialogAd
