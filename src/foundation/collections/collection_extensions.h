/// Small operations on any map or list.
#pragma once

#include <any>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/argument_exceptions.h"
#include "foundation/collections/better_list.h"
#include "foundation/collections/boxed_value.h"

namespace dl::CollectionExtensions {

/// The element to change. A list must have the index already; a map gains the key.
inline std::any& ElementAt(std::vector<std::any>& list, int index) {
  if (index < 0 || std::cmp_greater_equal(index, list.size())) {
    throw ArgumentOutOfRangeException("the index lies outside the list");
  }
  return list[index];
}
template <class Map>
std::any& ElementAt(Map& dir, const typename Map::key_type& key) {
  return dir[key];
}

/// For a map or a list of boxed values; see `Boxed::Sum`.
void AddElement(auto& collection, const auto& key, const std::any& value) {
  std::any& element = ElementAt(collection, key);
  element = Boxed::Sum(element, value);
}
void SubElement(auto& collection, const auto& key, const std::any& value) {
  std::any& element = ElementAt(collection, key);
  element = Boxed::Difference(element, value);
}

template <class Map>
void SetElement(Map& dir, typename Map::key_type key, typename Map::mapped_type value) {
  dir.insert_or_assign(std::move(key), std::move(value));
}

/// Null when the key is absent.
template <class Map>
const typename Map::mapped_type* GetDataElement(const Map& dir, const typename Map::key_type& key) {
  const auto entry = dir.find(key);
  return entry == dir.end() ? nullptr : &entry->second;
}

/// A default value, which is not stored, when the key is absent.
template <class Map>
typename Map::mapped_type GetElement(const Map& dir, const typename Map::key_type& key) {
  const auto* const value = GetDataElement(dir, key);
  return value ? *value : typename Map::mapped_type();
}

/// An index past the end gives the first item.
template <class T>
const T& GetElement(const BetterList<T>& list, int index) {
  if (list.size() == 0) throw Exception("the static data has not inited");
  return list[index < list.size() ? index : 0];
}

/// The first key with that value.
template <class Map>
std::optional<typename Map::key_type> GetKey(const Map& dir,
                                             const typename Map::mapped_type& value) {
  for (const auto& [key, held] : dir) {
    if (held == value) return key;
  }
  return std::nullopt;
}

template <class Map>
Map& Init(Map& dir, const typename Map::key_type& /*key*/) {
  return dir;
}

}  // namespace dl::CollectionExtensions
