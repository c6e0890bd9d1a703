/// A table of rows by key, each row mapped from its JSON text when it is first asked for.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/type_info.h"

namespace dl {

/// What a table does whatever its rows are.
class TableBase {
 public:
  const std::string& Name() const { return name_; }
  /// In the order of the table string.
  const std::vector<std::string>& Keys() const { return keyList_; }
  int Count() const { return static_cast<int>(keyList_.size()); }
  bool ContainsKey(std::string_view key) const;
  bool ContainsKey(int key) const { return ContainsKey(std::to_string(key)); }

 protected:
  TableBase(std::string name, std::string_view tableString);
  TableBase(TableBase&& other) noexcept;
  TableBase& operator=(TableBase&& other) noexcept;
  ~TableBase();

  /// These two fail when the table has no such row.
  int IndexOf(std::string_view key) const;
  void CheckIndex(int index) const;

  /// Fills `row` from the text at the index, unless that was done before.
  void MapOnce(int index, ValueRef row) const;

 private:
  struct RowTexts;

  std::string name_;
  std::vector<std::string> keyList_;
  std::unique_ptr<RowTexts> rowTexts_;
};

/// Rows are found by the key in the table string, not by a field of theirs. They never move or
/// change while the table lives, and several threads may read one table.
template <class Row>
class Table : public TableBase {
 public:
  /// Only this needs the row's field list; the game's own are in row_fields.h.
  Table(std::string name, std::string_view tableString)
      : TableBase(std::move(name), tableString), rowType_(&TypeOf<Row>()), rows_(Keys().size()) {}

  /// These fail for a key that the table lacks.
  const Row& GetRow(std::string_view key) const { return GetRowAtIndex(IndexOf(key)); }
  const Row& operator[](std::string_view key) const { return GetRow(key); }
  const Row& operator[](int key) const { return GetRow(std::to_string(key)); }

  const Row* TryGet(std::string_view key, const Row* fallback = nullptr) const {
    return ContainsKey(key) ? &GetRow(key) : fallback;
  }
  const Row* TryGet(int key, const Row* fallback = nullptr) const {
    return TryGet(std::to_string(key), fallback);
  }

  const Row& GetRowAtIndex(int index) const {
    CheckIndex(index);
    MapOnce(index, {rowType_, &rows_[index]});
    return rows_[index];
  }

  const std::vector<Row>& RowList() const {
    for (int index = 0; index < Count(); ++index) GetRowAtIndex(index);
    return rows_;
  }

 private:
  const TypeInfo* rowType_;
  mutable std::vector<Row> rows_;
};

}  // namespace dl
