/*
 * Checks form encoding in both directions, for single texts and for ordered lists of fields, and
 * the looser reading of an address's query.
 */
#include "platform/url.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(Url, EncodesByTheRulesOfAFormAndBack) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"aZ09*-._", "aZ09*-._"},
      {"a b+c&d=e~/%", "a+b%2Bc%26d%3De%7E%2F%25"},
      {"क", "%E0%A4%95"},
      {std::string("\0\n", 2), "%00%0A"},
  };
  for (const auto& [text, encoded] : cases) {
    EXPECT_EQ(Url::Encode(text), encoded);
    EXPECT_EQ(Url::Decode(encoded), text);
  }
}

TEST(Url, DecodingKeepsBrokenEscapes) {
  for (const char* text : {"%", "%4", "100%zz", "%4g", "%-1"}) EXPECT_EQ(Url::Decode(text), text);
  // The first % is not followed by two hex digits and stays; the %2f after it becomes a slash.
  EXPECT_EQ(Url::Decode("%%2f"), "%/");
}

TEST(Url, FormsKeepTheirOrder) {
  const FormFields fields = {{"z", "1&2"}, {"a b", ""}, {"z", "="}};
  EXPECT_EQ(Url::EncodeForm(fields), "z=1%262&a+b=&z=%3D");
  EXPECT_EQ(Url::DecodeForm(Url::EncodeForm(fields)), fields);
}

TEST(Url, ReadsTheQuery) {
  // A repeated key keeps its first place but takes the last value. A value ends at a second = or
  // ?, and %20 stays undecoded.
  const std::pair<std::string, FormFields> cases[] = {
      {"", {}},
      {"app://x", {}},
      {"app://x?", {}},
      {"app://x?b=invite&a=1234", {{"b", "invite"}, {"a", "1234"}}},
      {"app://x?a=1&b=2&a=3", {{"a", "3"}, {"b", "2"}}},
      {"app://x?flag&&a=1=2&b=%20?c=3", {{"flag", ""}, {"a", "1"}, {"b", "%20"}}},
  };
  for (const auto& [url, pairs] : cases) EXPECT_EQ(Url::QueryPairs(url), pairs) << url;
}

}  // namespace
}  // namespace dl
