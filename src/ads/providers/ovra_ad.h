/// A ticket for one show of the second provider. That provider loads by itself, so a ticket is
/// always to be had, and holds nothing.
#pragma once

#include <optional>

#include "ads/ad.h"
#include "platform/ads/second_ad_provider.h"

namespace dl {

class OvraAD : public AD {
 public:
  Task<> LoadAsync() override { co_return; }
  Task<bool> PlayAdAsync() override;
  void Dispose() override {}
  bool IsReady() const override;

  void HandleShowResult(ShowOutcome result);

 private:
  void Answer(bool watched);

  std::optional<CompletionSource<bool>> runningPlayAdTask_;
};

}  // namespace dl
