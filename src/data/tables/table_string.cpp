#include "data/tables/table_string.h"

#include <fmt/core.h>

#include "engine/exception.h"
#include "engine/strings.h"

namespace dl {

OrderedMap<std::string, std::string> ParseTableString(std::string_view tableString) {
  OrderedMap<std::string, std::string> items;
  for (std::string_view item : Split(tableString, "|")) {
    while (item.ends_with('\n') || item.ends_with('\r')) item.remove_suffix(1);
    const std::vector<std::string_view> parts = Split(item, "`");
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
      throw Exception(fmt::format("Zol table can't init by tableString: {}", tableString));
    }
    items[std::string(parts[0])] = parts[1];
  }
  return items;
}

std::string UnknownKeyMessage(std::string_view tableName, std::string_view key) {
  return fmt::format("[StaticData]table '{}' not contains key '{}'", tableName, key);
}

}  // namespace dl
