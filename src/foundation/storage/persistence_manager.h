/// Named tables of small values, saved together in the binary file "data" of the data folder.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/collections/ordered_map.h"

namespace dl::PersistenceManager {

class Table {
 public:
  using Value = std::variant<std::string, int, float>;

  std::any Get(std::string_view key, std::any _defaul = {}) const;
  std::any operator[](std::string_view key) const { return Get(key); }
  /// Throws for anything but a text, an int or a float.
  void Set(std::string key, std::any value);

  const OrderedMap<std::string, Value>& Entries() const { return entries_; }

 private:
  OrderedMap<std::string, Value> entries_;
};

/// Made empty when it is missing. `Read` replaces the tables, so ask again after it.
std::shared_ptr<Table> GetTable(std::string name);

void Write();
/// A missing or damaged file leaves no tables, and says nothing.
void Read();

}  // namespace dl::PersistenceManager
