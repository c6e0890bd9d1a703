#include "data/localization/byte_reader.h"

namespace dl {

std::optional<std::vector<std::string>> ByteReader::ReadCSV() {
  std::optional<std::string> line = ReadLine();
  if (!line) return std::nullopt;

  std::vector<std::string> fields(1);
  bool quoted = false;
  while (line) {
    const std::string text = UnescapeLineBreaks(*line);
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (quoted && text.compare(at, 2, "\"\"") == 0) {
        fields.back() += text[at++];
      } else if (text[at] == '"') {
        quoted = !quoted;
      } else if (text[at] == ',' && !quoted) {
        fields.emplace_back();
      } else {
        fields.back() += text[at];
      }
    }
    // A quote that is still open carries the field over to the next line.
    line = quoted ? ReadLine(false) : std::nullopt;
    if (line) fields.back() += '\n';
  }
  return fields;
}

}  // namespace dl
