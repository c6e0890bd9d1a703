/// A map that is walked in the order in which its keys were first added.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/value_exceptions.h"

namespace dl {

/// Look-ups take anything that compares with `K`, so a text key needs no copy. The entries lie in
/// one vector: adding or erasing invalidates references, and a key must not be changed in place.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) insert_or_assign(key, value);
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(const auto& key) { return begin() + PositionOf(key); }
  const_iterator find(const auto& key) const { return begin() + PositionOf(key); }
  bool contains(const auto& key) const { return PositionOf(key) != size(); }

  /// Fails when the key is absent.
  V& at(const auto& key) { return entries_[RequiredPositionOf(key)].second; }
  const V& at(const auto& key) const { return entries_[RequiredPositionOf(key)].second; }

  V& operator[](K key) { return try_emplace(std::move(key)).first->second; }

  /// Appends an entry unless the key is present, and tells whether it did.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(K key, Args&&... args) {
    const auto slot = LowerBound(key);
    if (Holds(slot, key)) return {begin() + *slot, false};
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    // For a JSON value GCC 14 warns that moving the fresh variant may read an alternative it does
    // not hold, which the move never does.
    entries_.emplace_back(std::move(key), V(std::forward<Args>(args)...));
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    byKey_.insert(slot, size() - 1);
    return {end() - 1, true};
  }

  /// A key that is present keeps its place.
  iterator insert_or_assign(K key, V value) {
    const iterator entry = try_emplace(std::move(key)).first;
    entry->second = std::move(value);
    return entry;
  }

  /// Puts the entry in front of `before` unless its key is present, and tells whether it did.
  bool insert(const_iterator before, value_type entry) {
    const auto slot = LowerBound(entry.first);
    if (Holds(slot, entry.first)) return false;
    const std::size_t position = before - entries_.cbegin();
    entries_.insert(before, std::move(entry));
    for (std::size_t& other : byKey_) other += other >= position;
    byKey_.insert(slot, position);
    return true;
  }

  iterator erase(const_iterator entry) {
    const std::size_t position = entry - entries_.cbegin();
    byKey_.erase(LowerBound(entry->first));
    for (std::size_t& other : byKey_) other -= other > position;
    return entries_.erase(entry);
  }

  std::size_t erase(const K& key) {
    const const_iterator entry = find(key);
    if (entry == end()) return 0;
    erase(entry);
    return 1;
  }

  void clear() {
    entries_.clear();
    byKey_.clear();
  }

  /// Equal maps hold equal entries in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  using Slot = std::vector<std::size_t>::const_iterator;

  Slot LowerBound(const auto& key) const {
    return std::partition_point(byKey_.begin(), byKey_.end(), [&](std::size_t position) {
      return entries_[position].first < key;
    });
  }

  bool Holds(Slot slot, const auto& key) const {
    return slot != byKey_.end() && entries_[*slot].first == key;
  }

  /// `size()` when the key is absent.
  std::size_t PositionOf(const auto& key) const {
    const auto slot = LowerBound(key);
    return Holds(slot, key) ? *slot : size();
  }

  std::size_t RequiredPositionOf(const auto& key) const {
    const std::size_t position = PositionOf(key);
    if (position == size()) throw KeyNotFoundException("The map has no entry for the key");
    return position;
  }

  std::vector<value_type> entries_;
  std::vector<std::size_t> byKey_;  ///< Positions in `entries_`, sorted by key.
};

}  // namespace dl
