/*
 * Splits a table string into keys and row texts at construction and maps a row's JSON only when
 * that row is asked for. One index serves the key list, the texts and the rows of Table, so all
 * three must keep the order of the table string. GetRow goes through IndexOf, CheckIndex and
 * MapOnce in turn.
 */
#include "data/tables/table.h"

#include <mutex>

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "data/tables/table_string.h"
#include "foundation/argument_exceptions.h"

namespace dl {

// Held by pointer because a mutex cannot be moved, while a table can.
struct TableBase::RowTexts {
  /// The keys never change. A text is emptied, under the mutex, once its row is mapped.
  OrderedMap<std::string, std::string> byKey;
  std::mutex mutex;
};

TableBase::TableBase(std::string name, std::string_view tableString)
    : name_(std::move(name)), rowTexts_(std::make_unique<RowTexts>()) {
  rowTexts_->byKey = ParseTableString(tableString);
  for (const auto& [key, text] : rowTexts_->byKey) keyList_.push_back(key);
}

TableBase::TableBase(TableBase&& other) noexcept = default;
TableBase& TableBase::operator=(TableBase&& other) noexcept = default;
TableBase::~TableBase() = default;

bool TableBase::ContainsKey(std::string_view key) const {
  return rowTexts_->byKey.contains(key);
}

// Needs no lock, as it reads only keys. With the keys 11001 and 11002, the second gives 1.
int TableBase::IndexOf(std::string_view key) const {
  const auto item = rowTexts_->byKey.find(key);
  if (item == rowTexts_->byKey.end()) throw Exception(UnknownKeyMessage(name_, key));
  return static_cast<int>(item - rowTexts_->byKey.begin());
}

void TableBase::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) {
    throw ArgumentOutOfRangeException(
        fmt::format("[StaticData]table '{}' has no row at index {}", name_, index));
  }
}

// The lock lets one thread map a row while others wait for it. An empty text can mean "already
// mapped" because ParseTableString refuses empty rows. If Read throws, the text is still there and
// the next request tries again.
void TableBase::MapOnce(int index, ValueRef row) const {
  const std::lock_guard lock(rowTexts_->mutex);
  std::string& text = rowTexts_->byKey.begin()[index].second;
  if (text.empty()) return;
  JsonMapper::Read(text, row);
  text.clear();
  // Clearing alone would keep the capacity, and the JSON is not needed again.
  text.shrink_to_fit();
}

}  // namespace dl
