/// The data of a list with its element type put aside, so that one list class serves every row
/// type.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace dl {

/// One element of a bound list, or none. It keeps its list alive. Two entries are equal only when
/// they are the very same element, whatever their values.
class ListEntry {
 public:
  ListEntry() = default;
  template <class Row>
  explicit ListEntry(std::shared_ptr<const Row> row) : row_(std::move(row)), type_(&typeid(Row)) {}

  explicit operator bool() const { return row_ != nullptr; }
  bool operator==(const ListEntry& other) const { return row_ == other.row_; }

  /// Throws when the entry is none or of another type.
  template <class Row>
  const Row& As() const {
    Require(typeid(Row));
    return *static_cast<const Row*>(row_.get());
  }

 private:
  void Require(const std::type_info& type) const;

  std::shared_ptr<const void> row_;
  const std::type_info* type_ = nullptr;
};

/// A fixed sequence of entries. Any vector converts to it, and copies are cheap.
class ListData {
 public:
  ListData() = default;
  template <class Row>
  ListData(std::vector<Row> rows)
      : count_(static_cast<int>(rows.size())),
        rows_(std::make_shared<std::vector<Row>>(std::move(rows))),
        entryAt_([](const std::shared_ptr<const void>& all, int index) {
          const Row& row = (*static_cast<const std::vector<Row>*>(all.get()))[index];
          return ListEntry(std::shared_ptr<const Row>(all, &row));
        }) {}

  int Count() const { return count_; }
  /// None for an index outside the data.
  ListEntry operator[](int index) const {
    return index >= 0 && index < count_ ? entryAt_(rows_, index) : ListEntry();
  }

 private:
  int count_ = 0;
  std::shared_ptr<const void> rows_;
  ListEntry (*entryAt_)(const std::shared_ptr<const void>& all, int index) = nullptr;
};

}  // namespace dl
