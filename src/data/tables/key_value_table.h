/// A table of single values by name, such as the game's tuning numbers.
#pragma once

#include <string>
#include <string_view>

#include "foundation/collections/ordered_map.h"

namespace dl {

/// `T` is `int`, `float` or `std::string`. Construction fails when a value does not parse as one.
template <class T>
class KeyValueTable {
 public:
  KeyValueTable(std::string name, std::string_view tableString);

  /// These fail for a key that the table lacks.
  const T& operator[](std::string_view key) const;
  const T& operator[](int key) const { return (*this)[std::to_string(key)]; }

  bool ContainsKey(std::string_view key) const;
  bool ContainsKey(int key) const { return ContainsKey(std::to_string(key)); }
  int Count() const { return static_cast<int>(dic_.size()); }

 private:
  std::string name_;
  OrderedMap<std::string, T> dic_;
};

}  // namespace dl
