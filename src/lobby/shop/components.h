/// The component classes of the coupon shop that templates use.
#pragma once

namespace dl {

void RegisterShopComponents();

}  // namespace dl
