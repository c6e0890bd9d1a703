/// The spare storage of the `BetterList`s of one element type, in classes by length.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/immortal.h"

namespace dl {

template <class T>
class BufferPool {
 public:
  /// The oldest spare of the smallest class that is long enough, as it was given back. When that
  /// class has none, a new buffer is made, even if a larger class has one.
  static std::vector<T> Take(std::size_t length) {
    auto& classes = Immortal<BufferPool>().bufferMap_;
    const auto sufficient = classes.lower_bound(length);
    auto& spares = sufficient == classes.end() ? classes[length] : sufficient->second;
    if (spares.empty()) return std::vector<T>(length);
    std::vector<T> buffer = std::move(spares.front());
    spares.pop_front();
    return buffer;
  }

  static void Give(std::vector<T> buffer) {
    if (!buffer.empty())
      Immortal<BufferPool>().bufferMap_[buffer.size()].push_back(std::move(buffer));
  }

 private:
  std::map<std::size_t, std::deque<std::vector<T>>> bufferMap_;
};

}  // namespace dl
