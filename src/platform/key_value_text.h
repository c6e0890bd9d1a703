/// The `key = value` lines in which settings, preferences and credentials are written.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace dl {

using KeyValues = std::map<std::string, std::string, std::less<>>;

struct KeyValueText {
  KeyValues values;
  bool damaged = false;  ///< Some line was no pair, and was skipped.
};

/// Blank lines, lines that begin with "#" and blanks around a key or a value are ignored.
KeyValueText ParseKeyValues(std::string_view text);

/// Percent-encodes keys and values, so that any bytes survive `ParseEncodedKeyValues`.
std::string WriteEncodedKeyValues(const KeyValues& values);
KeyValueText ParseEncodedKeyValues(std::string_view text);

}  // namespace dl
