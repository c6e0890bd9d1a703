/// What the shop's cells and pages read alike from a row of goods.
#pragma once

#include <vector>

#include "data/tables/rows.h"
#include "foundation/argument_exceptions.h"

namespace dl {

/// The first of the row's costs, which is the only one that the shop shows. Fails when it has none.
inline int PriceOf(const std::vector<ItemCount>& costs) {
  if (costs.empty()) throw ArgumentOutOfRangeException("the goods have no price");
  return costs.front().num;
}

}  // namespace dl
