/*
 * Cuts a buffer into lines at a moving offset and turns the remaining lines into pairs of key and
 * text. The readers share that offset, so each call goes on where the one before it stopped.
 */
#include "data/localization/byte_reader.h"

#include <algorithm>

#include "engine/strings.h"

namespace dl {

std::optional<std::string> ByteReader::ReadLine(bool skipControlCharacters) {
  // Without the cast, bytes from 0x80 up, as in UTF-8 text, would be negative where char is
  // signed, and would be skipped as control characters.
  while (skipControlCharacters && canRead() && static_cast<unsigned char>(buffer_[offset_]) < ' ') {
    ++offset_;
  }
  if (!canRead()) return std::nullopt;
  // A last line without a break gives npos, which min turns into the buffer's size.
  const std::size_t end = std::min(buffer_.find_first_of("\r\n", offset_), buffer_.size());
  std::string line = buffer_.substr(offset_, end - offset_);
  // A "\r\n" counts as one break: in "a\r\nb" the end is 1 and the next offset 3. After a last
  // line without a break the offset is one past the size, which canRead still takes for the end.
  offset_ = end + (buffer_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  return line;
}

std::unordered_map<std::string, std::string> ByteReader::ReadDictionary() {
  std::unordered_map<std::string, std::string> dictionary;
  while (const std::optional<std::string> line = ReadLine()) {
    // Only the first equals sign separates, so "a=b=c" gives the key "a" and the text "b=c".
    const std::size_t equals = line->find('=');
    if (line->starts_with("//") || equals == std::string::npos) continue;
    const std::string_view key = std::string_view(*line).substr(0, equals);
    const std::string_view text = std::string_view(*line).substr(equals + 1);
    if (key.empty() || text.empty()) continue;
    // A key that occurs again replaces the earlier text.
    dictionary[std::string(Trim(key))] = UnescapeLineBreaks(Trim(text));
  }
  return dictionary;
}

std::string UnescapeLineBreaks(std::string_view text) {
  return ReplaceAll(text, "\\n", "\n");
}

}  // namespace dl
