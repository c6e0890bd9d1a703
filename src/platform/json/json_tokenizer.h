/// Splits JSON text into tokens, checking its grammar on the way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dl {

/// Objects and arrays nest no deeper than this, which bounds the recursion of whoever walks them.
inline constexpr int kMaxJsonDepth = 512;

enum class JsonToken {
  End,  ///< The text is used up.
  ObjectStart,
  PropertyName,
  ObjectEnd,
  ArrayStart,
  ArrayEnd,
  Int,
  Long,
  Double,
  String,
  Boolean,
  Null,
};

/// Reads one JSON value. Beyond the standard it accepts comments and single-quoted strings.
/// Malformed, cut-off or too deeply nested text fails with `JsonException`.
class JsonTokenizer {
 public:
  /// The text must outlive the tokenizer.
  explicit JsonTokenizer(std::string_view text);

  JsonToken Next();

  /// Consumes the rest of the value that began with the token `first`.
  void SkipValue(JsonToken first) {
    if (first == JsonToken::ObjectStart || first == JsonToken::ArrayStart) SkipContainer();
  }

  /// Of a `PropertyName` or a `String`; valid until the next token is taken.
  std::string_view Text() const { return text_; }
  /// Of an `Int`, a `Long` or a `Boolean`. A number too large to hold is the `Int` 0.
  std::int64_t Integer() const { return integer_; }
  double Double() const { return double_; }
  bool Boolean() const { return integer_ != 0; }

 private:
  enum class Place { TextStart, ContainerStart, AfterName, AfterValue };

  JsonToken ReadValue(char first);
  JsonToken ReadName(char first);
  JsonToken Open(char closer);
  JsonToken Close();
  JsonToken ReadNumber();
  JsonToken ReadUnusualNumber(const char* start);
  void ReadWord(std::string_view word);
  void ReadString();
  void ReadEscape();
  char32_t ReadEscapedCodePoint();
  char32_t ReadHexUnit();
  void SkipContainer();
  void SkipDigits();
  void SkipSpaceAndComments();

  /// The character at the cursor, or zero at the end of the text.
  char Peek() const { return cursor_ != end_ ? *cursor_ : '\0'; }
  char PeekPastSpace();
  std::string_view Rest() const { return {cursor_, end_}; }
  [[noreturn]] void Fail(std::string_view expected) const;

  const char* begin_;
  const char* cursor_;
  const char* end_;
  Place place_ = Place::TextStart;
  int depth_ = 0;
  std::array<char, kMaxJsonDepth> closers_{};  ///< The bracket that ends each open container.

  std::string_view text_;
  std::string unescaped_;  ///< Backs `text_` for a string with escapes.
  std::int64_t integer_ = 0;
  double double_ = 0;
};

}  // namespace dl
