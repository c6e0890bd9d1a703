/*
 * Checks the two text formats of the reader: a dictionary of key and text lines, and CSV records
 * taken one per call until none is left.
 */
#include "data/localization/byte_reader.h"

#include <gmock/gmock.h>

namespace dl {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

TEST(ByteReader, ReadsADictionaryOfKeysAndTexts) {
  // A line splits at its first equals sign, so the later sum becomes "1+1=2" and replaces the
  // earlier one. Lines without a key, a text or the sign are dropped.
  ByteReader reader(
      "// note = no\r\n\r\n\t two lines = one\\ntwo \nempty =\n= nameless\nplain\n"
      "sum = 1\nsum = 1+1=2\nहाँ=जी");
  EXPECT_THAT(reader.ReadDictionary(),
              testing::UnorderedElementsAre(Pair("two lines", "one\ntwo"), Pair("sum", "1+1=2"),
                                            Pair("हाँ", "जी")));
}

TEST(ByteReader, ReadsCsvRecordsWithQuotedFields) {
  ByteReader reader("a,,\"b,\"\"c\"\"\",\"\"\r\n\"one\r\n\r\ntwo\",x\\ny\r\n");
  EXPECT_THAT(reader.ReadCSV(), Optional(ElementsAre("a", "", "b,\"c\"", "")));
  EXPECT_THAT(reader.ReadCSV(), Optional(ElementsAre("one\n\ntwo", "x\ny")));
  EXPECT_FALSE(reader.ReadCSV());
}

}  // namespace
}  // namespace dl
