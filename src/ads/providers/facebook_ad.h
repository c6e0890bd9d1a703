/// One rewarded video of the first provider.
#pragma once

#include <memory>
#include <optional>

#include "ads/ad.h"

namespace dl {

class FullScreenAd;

class FacebookAD : public AD {
 public:
  Task<> LoadAsync() override;
  Task<bool> PlayAdAsync() override;
  void Dispose() override;
  bool IsReady() const override { return true; }

 private:
  std::shared_ptr<FullScreenAd> ad_;  ///< A show takes it over, so that it is released only once.
  std::optional<Task<bool>> runningPlayAdTask_;
};

}  // namespace dl
