/// Putting items in random order.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "foundation/is_null.h"

namespace dl {

namespace ArraryUtil {

/// Every order is equally likely.
template <class T>
std::vector<T> GetRandomList(std::vector<T> inputList) {
  for (int left = static_cast<int>(inputList.size()); left > 1; --left) {
    std::swap(inputList[left - 1], inputList[Random::Range(0, left)]);
  }
  return inputList;
}

}  // namespace ArraryUtil

namespace detail {

template <class T>
void SwapRandomPairs(std::span<T> items, int extraSwaps, bool (*staysPut)(const T&)) {
  const int count = static_cast<int>(items.size());
  if (count == 0) return;
  for (int swaps = -extraSwaps; swaps < count; ++swaps) {
    T& one = items[Random::Range(0, count)];
    T& other = items[Random::Range(0, count)];
    if (!staysPut(one) && !staysPut(other)) std::swap(one, other);
  }
}

}  // namespace detail

namespace ToolFunc {

/// Swaps two random places, `upsetLevel` more times than there are items.
template <class T>
void UpsetList(std::span<T> dataList, int upsetLevel) {
  detail::SwapRandomPairs<T>(dataList, upsetLevel, [](const T&) { return false; });
}

/// The same for a list, whose null items stay where they are.
template <class T>
void UpsetList(std::vector<T>& dataList, int upsetLevel) {
  detail::SwapRandomPairs<T>(dataList, upsetLevel, [](const T& item) { return IsNull(item); });
}

}  // namespace ToolFunc
}  // namespace dl
