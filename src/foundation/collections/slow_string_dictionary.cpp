/*
 * Finds a key by a linear search and uses its position as the index into the values. The two lists
 * may differ in length, so each method checks the position against the values before it touches
 * them.
 */
#include "foundation/collections/slow_string_dictionary.h"

#include <algorithm>

namespace dl {
namespace {

/// The list's size when the key is absent.
std::ptrdiff_t PositionOf(const std::vector<std::string>& keys, std::string_view key) {
  return std::ranges::find(keys, key) - keys.begin();
}

}  // namespace

std::optional<std::string> SlowStringDictionary::Get(std::string_view key) const {
  const std::ptrdiff_t position = PositionOf(_keys, key);
  if (position >= std::min(std::ssize(_keys), std::ssize(_values))) return std::nullopt;
  return _values[position];
}

void SlowStringDictionary::Set(std::string_view key, std::string value) {
  const std::ptrdiff_t position = PositionOf(_keys, key);
  if (position == std::ssize(_keys)) _keys.emplace_back(key);
  // Missing places are filled with empty texts: with 3 keys, 1 value and position 2, the values
  // grow to 3.
  if (position >= std::ssize(_values)) _values.resize(position + 1);
  _values[position] = std::move(value);
}

void SlowStringDictionary::Remove(std::string_view key) {
  const std::ptrdiff_t position = PositionOf(_keys, key);
  if (position == std::ssize(_keys)) return;
  _keys.erase(_keys.begin() + position);
  // Both lists lose the same position, or later keys would pair with their neighbours' values.
  if (position < std::ssize(_values)) _values.erase(_values.begin() + position);
}

}  // namespace dl
