/*
 * Pulls tokens from the tokenizer and checks their kinds, their values and the texts that must be
 * refused. Whole texts go through TokensOf, which asks for tokens until End and so reaches faults
 * that come after a valid start. The number and escape cases take one token from their own
 * tokenizer and then ask it for the value.
 */
#include "platform/json/json_tokenizer.h"

#include <vector>

#include <gmock/gmock.h>

#include "platform/json/json_exception.h"

namespace dl {
namespace {

using enum JsonToken;

/// Reads from a copy with no terminator, so that the sanitizer sees any step past the end.
std::vector<JsonToken> TokensOf(std::string_view text) {
  const std::vector<char> exact(text.begin(), text.end());
  JsonTokenizer tokenizer({exact.data(), exact.size()});
  std::vector<JsonToken> tokens;
  for (JsonToken token = tokenizer.Next(); token != End; token = tokenizer.Next()) {
    tokens.push_back(token);
  }
  return tokens;
}

constexpr std::string_view kEverything = R"({'a' : [1, -2.5e+1, /* two */ true, false, null], // end
  "b": {"c\n": "\ud83c\udfb2"}})";

TEST(JsonTokenizer, AcceptsCommentsAndSingleQuotes) {
  EXPECT_THAT(TokensOf(kEverything),
              testing::ElementsAre(ObjectStart, PropertyName, ArrayStart, Int, Double, Boolean,
                                   Boolean, Null, ArrayEnd, PropertyName, ObjectStart, PropertyName,
                                   String, ObjectEnd, ObjectEnd));
  // A byte order mark followed only by white space holds no value, yet it ends at once and does
  // not throw.
  EXPECT_THAT(TokensOf("\xEF\xBB\xBF \n"), testing::IsEmpty());
}

TEST(JsonTokenizer, GivesAWholeNumberTheSmallestKindThatHoldsIt) {
  // 2147483648 is one past the int range and turns Long. 9223372036854775808 is one past the
  // 64-bit range and, like 1e999, is expected as an Int of 0.
  const std::tuple<const char*, JsonToken, std::int64_t> cases[] = {
      {"-7", Int, -7},
      {"2147483647", Int, 2147483647},
      {"-2147483648", Int, -2147483648},
      {"2147483648", Long, 2147483648},
      {"9223372036854775808", Int, 0},
      {"1e999", Int, 0},
  };
  for (const auto& [text, token, value] : cases) {
    JsonTokenizer tokenizer(text);
    EXPECT_EQ(tokenizer.Next(), token) << text;
    EXPECT_EQ(tokenizer.Integer(), value) << text;
  }
}

TEST(JsonTokenizer, DecodesEscapesToValidUtf8) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("a\"\\\/\b\f\n\r\tz")", "a\"\\/\b\f\n\r\tz"},
      {R"('it\'s "so"')", "it's \"so\""},
      {R"("\u0915\ud83c\udfb2")", "क🎲"},
      {R"("\ud83c\u0041\udfb2")", "\uFFFDA\uFFFD"},
  };
  for (const auto& [text, decoded] : cases) {
    JsonTokenizer tokenizer(text);
    ASSERT_EQ(tokenizer.Next(), String);
    EXPECT_EQ(tokenizer.Text(), decoded);
  }
}

TEST(JsonTokenizer, RefusesMalformedText) {
  for (const char* text :
       {"[1,]",        "[,1]", "[1 2]", "[1}", R"({"a"})", R"({"a":})", R"({"a":1,})",
        "{a:1}",       "01",   "-",     "1.",  "1e",       "nul",       R"("\x")",
        R"("\u12G4")", "{} x", "1 2",   "]",   "/",        "<html>"}) {
    EXPECT_THROW(TokensOf(text), JsonException) << text;
  }
}

TEST(JsonTokenizer, RefusesTextCutOffAnywhere) {
  // The full length is left out because the whole text is valid; the longest cut lacks only the
  // last brace.
  for (std::size_t length = 1; length < kEverything.size(); ++length) {
    EXPECT_THROW(TokensOf(kEverything.substr(0, length)), JsonException) << length;
  }
}

TEST(JsonTokenizer, ReadsNoDeeperThan512Levels) {
  EXPECT_NO_THROW(TokensOf(std::string(512, '[') + std::string(512, ']')));
  EXPECT_THROW(TokensOf(std::string(513, '[') + std::string(513, ']')), JsonException);
}

}  // namespace
}  // namespace dl
