/// The text form of a table: items of a key, a grave accent and a row, between vertical lines.
///
///     1`{"id":1,"exp":0}
///     |2`{"id":2,"exp":3}
#pragma once

#include <string>
#include <string_view>

#include "foundation/collections/ordered_map.h"

namespace dl {

/// Each key with its row's text, less the line break that ends it. A repeated key keeps its first
/// place and its last row. Fails unless every item has exactly a key and a row, neither empty.
OrderedMap<std::string, std::string> ParseTableString(std::string_view tableString);

/// The table strings of a downloaded file, by name. U+FF5C parts the file's sections, and U+FF40 a
/// table's name from its string. Whatever is no such section is passed over.
OrderedMap<std::string, std::string> ParseTableFile(std::string_view text);

/// What every table says of a key that it lacks.
std::string UnknownKeyMessage(std::string_view tableName, std::string_view key);

}  // namespace dl
