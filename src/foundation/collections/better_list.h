/// A growable list whose storage is recycled among all lists of its element type, so that lists
/// that are filled again and again stop allocating. Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/argument_exceptions.h"
#include "foundation/collections/buffer_pool.h"

namespace dl {

template <class T>
class BetterList {
 public:
  /// Negative, zero or positive, as `left` sorts before, with or after `right`.
  using CompareFunc = std::function<int(const T& left, const T& right)>;

  /// Reads the size at every step, so the list may change while it is walked.
  struct Cursor {
    const BetterList* list;
    int index = 0;

    const T& operator*() const { return (*list)[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= list->size_; }
  };

  BetterList() = default;
  BetterList(const BetterList&) = delete;
  BetterList& operator=(const BetterList&) = delete;

  int size() const { return size_; }
  int Capacity() const { return static_cast<int>(buffer_.size()); }
  Cursor begin() const { return {this}; }
  std::default_sentinel_t end() const { return {}; }

  /// Any slot of the storage, in use or not. A spare one holds whatever was last put there.
  T& operator[](int index) { return buffer_[CheckedSlot(index)]; }
  const T& operator[](int index) const { return buffer_[CheckedSlot(index)]; }

  void Add(T item) { Insert(size_, std::move(item)); }

  /// Appends when the index is not that of an item.
  void Insert(int index, T item) {
    Reserve(size_ + 1);
    buffer_[size_++] = std::move(item);
    if (Has(index)) std::rotate(Slot(index), Slot(size_ - 1), Slot(size_));
  }

  void AddRange(std::span<const T> collection, int rangeCount) {
    InsertRange(size_, collection, rangeCount);
  }
  void InsertRange(int index, std::span<const T> collection, int rangeCount) {
    InsertRange(index, 0, collection, rangeCount);
  }
  /// Inserts as many of the `rangeCount` items as the collection has from its start index on.
  void InsertRange(int index, int collectionStartIndex, std::span<const T> collection,
                   int rangeCount) {
    if (collection.empty()) return;
    const int available = static_cast<int>(collection.size());
    if (index < 0 || index > size_ || collectionStartIndex < 0 ||
        collectionStartIndex > available) {
      throw ArgumentOutOfRangeException("the range lies outside the list or the collection");
    }
    const int count = std::clamp(rangeCount, 0, available - collectionStartIndex);
    // Copied first, since the collection may be this list's own storage.
    const auto first = collection.begin() + collectionStartIndex;
    std::vector<T> items(first, first + count);
    Reserve(size_ + count);
    std::move_backward(Slot(index), Slot(size_), Slot(size_ + count));
    std::ranges::move(items, Slot(index));
    size_ += count;
  }

  /// Grows to exactly the combined size, without the pool.
  void AddRange(const BetterList& temp) {
    const int count = temp.size_;
    if (Capacity() < size_ + count) buffer_.resize(size_ + count);
    std::copy_n(temp.buffer_.begin(), count, Slot(size_));
    size_ += count;
  }

  /// -1 when it is absent.
  int IndexOf(const T& item) const {
    const auto first = buffer_.begin();
    const int index = static_cast<int>(std::find(first, first + size_, item) - first);
    return Has(index) ? index : -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }
  /// Does nothing when the index is not that of an item.
  void RemoveAt(int index) {
    if (!Has(index)) return;
    std::move(Slot(index + 1), Slot(size_), Slot(index));
    buffer_[--size_] = T();
  }
  std::optional<T> Pop() {
    if (size_ == 0) return std::nullopt;
    return std::exchange(buffer_[--size_], T());
  }

  /// Keeps the storage.
  void Clear() { size_ = 0; }
  /// Gives the storage back to the pool.
  void Release() {
    Clear();
    Trim();
  }
  /// Shrinks the storage to the items in use.
  void Trim() {
    if (size_ < Capacity()) MoveInto(std::vector<T>(size_));
  }
  /// The list's own storage, trimmed. The view is good until the list next grows or shrinks it.
  std::span<T> ToArray() {
    Trim();
    return buffer_;
  }

  /// A stable bubble sort: a single pass for a list that is in order already.
  void Sort(const CompareFunc& comparer) {
    int start = 0;
    for (bool swapped = true; std::exchange(swapped, false);) {
      for (int i = start; i + 1 < size_; ++i) {
        if (!swapped) start = std::max(i - 1, 0);
        if (comparer(buffer_[i], buffer_[i + 1]) <= 0) continue;
        std::swap(buffer_[i], buffer_[i + 1]);
        swapped = true;
      }
    }
  }

 private:
  static constexpr int kLeastCapacity = 32;

  bool Has(int index) const { return index >= 0 && index < size_; }
  auto Slot(int index) { return buffer_.begin() + index; }

  int CheckedSlot(int index) const {
    if (index < 0 || index >= Capacity()) {
      throw ArgumentOutOfRangeException("the index lies outside the list's storage");
    }
    return index;
  }

  void Reserve(int min) {
    if (min <= Capacity()) return;
    int length = std::max(2 * Capacity(), kLeastCapacity);
    if (length < min) length = min / kLeastCapacity * 2 * kLeastCapacity;
    MoveInto(BufferPool<T>::Take(length));
  }

  void MoveInto(std::vector<T> storage) {
    std::move(Slot(0), Slot(size_), storage.begin());
    BufferPool<T>::Give(std::exchange(buffer_, std::move(storage)));
  }

  std::vector<T> buffer_;  ///< Its size is the list's capacity.
  int size_ = 0;
};

}  // namespace dl
