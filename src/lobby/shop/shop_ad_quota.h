/// How many of the day's rewarded ads the shop has left to offer.
#pragma once

#include <optional>

namespace dl {

struct ShopAdQuota {
  /// The day's first ad is offered whatever the cap.
  bool IsUsedUp() const { return used && *used >= cap; }
  /// How full the bar is. It is empty again once the countdown has taken its place.
  float Share() const {
    return used && !IsUsedUp() ? static_cast<float>(*used) / static_cast<float>(cap) : 0;
  }

  std::optional<int> used;  ///< None before the server has confirmed one today.
  int cap = 0;
};

}  // namespace dl
