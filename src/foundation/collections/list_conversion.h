/// Filling a list from the items of another, or from the entries of a map. A filter returns true
/// for what it keeps, and a null source counts as an empty one.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/collections/object_pool.h"

namespace dl::CollectionExtensions {

struct KeepAll {
  bool operator()(const auto&...) const { return true; }
};

/// Hands the items from `first` on back to the `ObjectPool`, and takes them off the list.
template <class T>
void ReturnToPool(std::vector<std::unique_ptr<T>>& list, std::size_t first = 0) {
  for (std::size_t i = first; i < list.size(); ++i) ObjectPool::Return(std::move(list[i]));
  if (first < list.size()) list.resize(first);
}

/// Calls `convertMethod(item, index, target)` for each item kept by `filterMethod(item, index)`.
/// The targets are the output's own objects and, when those run out, the pool's.
template <class Source, class T, class Filter = KeepAll>
void ConvertToListWithIndex(const Source* source, std::vector<std::unique_ptr<T>>& output,
                            auto convertMethod, Filter filterMethod = {}) {
  std::size_t filled = 0;
  if (source) {
    int index = 0;
    for (const auto& item : *source) {
      if (filterMethod(item, index)) {
        if (filled == output.size()) output.push_back(ObjectPool::Get<T>());
        convertMethod(item, index, *output[filled++]);
      }
      ++index;
    }
  }
  ReturnToPool(output, filled);
}

/// The same without the index.
template <class Source, class T, class Filter = KeepAll>
void ConvertToList(const Source* source, std::vector<std::unique_ptr<T>>& output,
                   auto convertMethod, Filter filterMethod = {}) {
  ConvertToListWithIndex(
      source, output, [&](const auto& item, int, T& target) { convertMethod(item, target); },
      [&](const auto& item, int) { return filterMethod(item); });
}

/// For plain values: empties the output and lets `convertMethod(item, output)` append to it.
template <class Source, class T, class Filter = KeepAll>
void ConvertToList(const Source* source, std::vector<T>& output, auto convertMethod,
                   Filter filterMethod = {}) {
  output.clear();
  if (!source) return;
  for (const auto& item : *source) {
    if (filterMethod(item)) convertMethod(item, output);
  }
}

}  // namespace dl::CollectionExtensions
