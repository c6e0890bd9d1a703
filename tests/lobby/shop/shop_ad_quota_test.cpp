/*
 * Checks when the shop's advertisements are used up and how full their bar is.
 */
#include "lobby/shop/shop_ad_quota.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(ShopAdQuota, FillsUpToTheCapAndAlwaysOffersTheFirstAd) {
  const struct {
    ShopAdQuota quota;
    bool usedUp;
    // A quota with no count yet is open even at a cap of 0. Once used up, the share is 0 and not
    // 1.
    float share;
  } cases[] = {{{std::nullopt, 5}, false, 0},
               {{3, 5}, false, 0.6F},
               {{5, 5}, true, 0},
               {{std::nullopt, 0}, false, 0},
               {{0, 0}, true, 0}};
  for (const auto& [quota, usedUp, share] : cases) {
    SCOPED_TRACE(testing::Message() << quota.used.value_or(-1) << " of " << quota.cap);
    EXPECT_EQ(quota.IsUsedUp(), usedUp);
    EXPECT_FLOAT_EQ(quota.Share(), share);
  }
}

}  // namespace
}  // namespace dl
