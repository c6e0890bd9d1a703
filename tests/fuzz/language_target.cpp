/*
 * Checks that language texts survive being written and read again, and that CRLF and LF files give
 * the same texts.
 */
#include "data/localization/byte_reader.h"
#include "engine/strings.h"
#include "fuzz/targets.h"

namespace dl::fuzz {

void LanguageFile(std::string_view input) {
  const auto texts = ByteReader(std::string(input)).ReadDictionary();
  std::string written;
  for (const auto& [key, text] : texts) {
    written += " " + key + " = " + ReplaceAll(text, "\n", "\\n") + "\n";
  }
  Require(ByteReader(written).ReadDictionary() == texts, "the texts read back the same");
  Require(ByteReader(ReplaceAll(input, "\n", "\r\n")).ReadDictionary() == texts,
          "the kind of line break makes no difference");

  ByteReader records{std::string(input)};
  for (std::size_t count = 0; records.ReadCSV(); ++count) {
    // A record that used up nothing would keep this loop going forever; the count ends it.
    Require(count < input.size(), "each record uses up some of the file");
  }
}

}  // namespace dl::fuzz
