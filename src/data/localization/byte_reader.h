/// Reads the line formats of the language resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dl {

class ByteReader {
 public:
  explicit ByteReader(std::string bytes) : buffer_(std::move(bytes)) {}

  bool canRead() const { return offset_ < buffer_.size(); }

  /// None at the end. Skipping the control characters first passes over empty lines.
  std::optional<std::string> ReadLine(bool skipControlCharacters = true);

  /// The remaining "key = text" lines. Lines that start with "//" are comments.
  std::unordered_map<std::string, std::string> ReadDictionary();

  /// The fields of one comma-separated record; none at the end.
  std::optional<std::vector<std::string>> ReadCSV();

 private:
  std::string buffer_;
  std::size_t offset_ = 0;
};

/// Turns each backslash followed by an "n" into a line break.
std::string UnescapeLineBreaks(std::string_view text);

}  // namespace dl
