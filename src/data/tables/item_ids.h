/// The keys of the "item" table that the code itself knows.
#pragma once

namespace dl::ItemIds {

inline constexpr int kCoin = 11001;
inline constexpr int kSCoin = 11002;
inline constexpr int kCoupon = 11003;

}  // namespace dl::ItemIds
