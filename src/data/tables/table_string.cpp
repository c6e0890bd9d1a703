/*
 * Reads two nested text forms: a file is cut into named table strings, and each of those later
 * into keys and rows. The file uses full-width separators, so the ASCII ones inside a table string
 * pass through ParseTableFile untouched.
 */
#include "data/tables/table_string.h"

#include <fmt/core.h>

#include "engine/exception.h"
#include "engine/strings.h"
#include "engine/utf8.h"

namespace dl {
namespace {

constexpr std::string_view kSectionSeparator = "\uFF5C";
constexpr std::string_view kNameSeparator = "\uFF40";
// Counted in UTF-16 units, not bytes: a section of 5 units is skipped and one of 6 is looked at.
constexpr std::size_t kLongestIgnoredSection = 5;

}  // namespace

// The split knows nothing of JSON, so a row holding a vertical line or a grave accent, even inside
// quotes, makes the whole table fail.
OrderedMap<std::string, std::string> ParseTableString(std::string_view tableString) {
  OrderedMap<std::string, std::string> items;
  for (std::string_view item : Split(tableString, "|")) {
    while (item.ends_with('\n') || item.ends_with('\r')) item.remove_suffix(1);
    const std::vector<std::string_view> parts = Split(item, "`");
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
      throw Exception(fmt::format("Zol table can't init by tableString: {}", tableString));
    }
    // Assigning the view copies its characters, so the result does not depend on the input text.
    items[std::string(parts[0])] = parts[1];
  }
  return items;
}

std::string UnknownKeyMessage(std::string_view tableName, std::string_view key) {
  return fmt::format("[StaticData]table '{}' not contains key '{}'", tableName, key);
}

OrderedMap<std::string, std::string> ParseTableFile(std::string_view text) {
  OrderedMap<std::string, std::string> tables;
  for (const std::string_view section : Split(text, kSectionSeparator)) {
    if (Utf8::Utf16Length(section) <= kLongestIgnoredSection) continue;
    const std::vector<std::string_view> parts = Split(section, kNameSeparator);
    // Any parts after the second are ignored, and a repeated table name keeps its last string.
    if (parts.size() >= 2) tables[std::string(parts[0])] = parts[1];
  }
  return tables;
}

}  // namespace dl
