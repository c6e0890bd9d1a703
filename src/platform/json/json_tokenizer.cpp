#include "platform/json/json_tokenizer.h"

#include <charconv>
#include <iterator>
#include <utility>

#include <fmt/core.h>
#include <utf8/unchecked.h>

#include "platform/json/json_exception.h"

namespace dl {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Any number of this many digits fits 64 bits.
constexpr int kShortNumberDigits = 18;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

JsonToken TokenFor(std::int64_t integer) {
  return std::in_range<std::int32_t>(integer) ? JsonToken::Int : JsonToken::Long;
}

bool IsLeadSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

bool IsTrailSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

JsonTokenizer::JsonTokenizer(std::string_view text)
    : begin_(text.data()), cursor_(begin_), end_(begin_ + text.size()) {
  if (text.starts_with(kByteOrderMark)) cursor_ += kByteOrderMark.size();
}

JsonToken JsonTokenizer::Next() {
  char next = PeekPastSpace();
  if (depth_ == 0) {
    if (cursor_ == end_) return JsonToken::End;
    if (place_ != Place::TextStart) Fail("the end of the text");
    return ReadValue(next);
  }
  if (place_ == Place::AfterName) return ReadValue(next);

  const char closer = closers_[depth_ - 1];
  if (next == closer) return Close();
  if (place_ == Place::AfterValue) {
    if (next != ',') Fail("a comma or a closing bracket");
    ++cursor_;
    next = PeekPastSpace();
  }
  return closer == '}' ? ReadName(next) : ReadValue(next);
}

void JsonTokenizer::SkipContainer() {
  for (const int inside = depth_; depth_ >= inside;) Next();
}

JsonToken JsonTokenizer::ReadValue(char first) {
  place_ = Place::AfterValue;
  if (IsDigit(first) || first == '-') return ReadNumber();
  switch (first) {
    case '{':
      return Open('}');
    case '[':
      return Open(']');
    case '"':
    case '\'':
      ReadString();
      return JsonToken::String;
    case 't':
    case 'f':
      integer_ = first == 't';
      ReadWord(Boolean() ? "true" : "false");
      return JsonToken::Boolean;
    case 'n':
      ReadWord("null");
      return JsonToken::Null;
    default:
      Fail("a value");
  }
}

JsonToken JsonTokenizer::ReadName(char first) {
  if (first != '"' && first != '\'') Fail("a name in quotes");
  ReadString();
  if (PeekPastSpace() != ':') Fail("a colon");
  ++cursor_;
  place_ = Place::AfterName;
  return JsonToken::PropertyName;
}

JsonToken JsonTokenizer::Open(char closer) {
  if (depth_ == kMaxJsonDepth) Fail("less nesting");
  ++cursor_;
  closers_[depth_++] = closer;
  place_ = Place::ContainerStart;
  return closer == '}' ? JsonToken::ObjectStart : JsonToken::ArrayStart;
}

JsonToken JsonTokenizer::Close() {
  ++cursor_;
  place_ = Place::AfterValue;
  return closers_[--depth_] == '}' ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
}

// Nearly every number of a reply is a whole one, and is done in this single pass.
JsonToken JsonTokenizer::ReadNumber() {
  const char* start = cursor_;
  const bool negative = *start == '-';
  const char* digits = start + negative;
  const char* stop = digits;
  std::uint64_t magnitude = 0;
  for (; stop != end_ && IsDigit(*stop); ++stop) magnitude = magnitude * 10 + (*stop - '0');
  cursor_ = stop;

  const auto count = stop - digits;
  if (count == 0) Fail("a digit");
  if (count > 1 && *digits == '0') Fail("a number without a leading zero");
  const char next = Peek();
  if (count > kShortNumberDigits || next == '.' || next == 'e' || next == 'E') {
    return ReadUnusualNumber(start);
  }
  integer_ = static_cast<std::int64_t>(negative ? -magnitude : magnitude);
  return TokenFor(integer_);
}

JsonToken JsonTokenizer::ReadUnusualNumber(const char* start) {
  const char* wholeEnd = cursor_;
  if (Peek() == '.') {
    ++cursor_;
    SkipDigits();
  }
  if (Peek() == 'e' || Peek() == 'E') {
    ++cursor_;
    if (Peek() == '+' || Peek() == '-') ++cursor_;
    SkipDigits();
  }

  // A number that is out of range leaves this zero in place.
  integer_ = 0;
  if (cursor_ == wholeEnd) {
    std::from_chars(start, cursor_, integer_);
  } else if (std::from_chars(start, cursor_, double_).ec == std::errc()) {
    return JsonToken::Double;
  }
  return TokenFor(integer_);
}

void JsonTokenizer::SkipDigits() {
  if (!IsDigit(Peek())) Fail("a digit");
  while (IsDigit(Peek())) ++cursor_;
}

void JsonTokenizer::ReadWord(std::string_view word) {
  if (!Rest().starts_with(word)) Fail(word);
  cursor_ += word.size();
}

void JsonTokenizer::ReadString() {
  const char quote = *cursor_++;
  const auto readPlainRun = [&] {
    const char* stop = cursor_;
    while (stop != end_ && *stop != quote && *stop != '\\') ++stop;
    const std::string_view run(std::exchange(cursor_, stop), stop);
    if (stop == end_) Fail("a closing quote");
    return run;
  };

  text_ = readPlainRun();
  if (*cursor_ != quote) {
    unescaped_ = text_;
    while (*cursor_ != quote) {
      ReadEscape();
      unescaped_ += readPlainRun();
    }
    text_ = unescaped_;
  }
  ++cursor_;
}

void JsonTokenizer::ReadEscape() {
  constexpr std::string_view kLetters = "\"'\\/bfnrt";
  constexpr std::string_view kMeanings = "\"'\\/\b\f\n\r\t";
  ++cursor_;
  if (Peek() == 'u') {
    ++cursor_;
    utf8::unchecked::append(ReadEscapedCodePoint(), std::back_inserter(unescaped_));
    return;
  }
  const std::size_t known = kLetters.find(Peek());
  if (known == std::string_view::npos) Fail("an escape letter");
  unescaped_ += kMeanings[known];
  ++cursor_;
}

// UTF-8 cannot hold half of a surrogate pair, so a lone half becomes the replacement character.
char32_t JsonTokenizer::ReadEscapedCodePoint() {
  const char32_t unit = ReadHexUnit();
  if (IsTrailSurrogate(unit)) return kReplacementCharacter;
  if (!IsLeadSurrogate(unit)) return unit;

  if (Rest().starts_with("\\u")) {
    const char* afterLead = std::exchange(cursor_, cursor_ + 2);
    const char32_t trail = ReadHexUnit();
    if (IsTrailSurrogate(trail)) return 0x10000 + ((unit - 0xD800) << 10) + (trail - 0xDC00);
    cursor_ = afterLead;
  }
  return kReplacementCharacter;
}

char32_t JsonTokenizer::ReadHexUnit() {
  constexpr int kDigits = 4;
  std::uint16_t unit = 0;
  if (end_ - cursor_ < kDigits ||
      std::from_chars(cursor_, cursor_ + kDigits, unit, 16).ptr != cursor_ + kDigits) {
    Fail("four hexadecimal digits");
  }
  cursor_ += kDigits;
  return unit;
}

char JsonTokenizer::PeekPastSpace() {
  if (Peek() <= ' ' || Peek() == '/') SkipSpaceAndComments();
  return Peek();
}

void JsonTokenizer::SkipSpaceAndComments() {
  while (true) {
    const char next = Peek();
    if (next == ' ' || (next >= '\t' && next <= '\r')) {
      ++cursor_;
    } else if (Rest().starts_with("//")) {
      while (cursor_ != end_ && *cursor_ != '\n') ++cursor_;
    } else if (Rest().starts_with("/*")) {
      const std::size_t close = Rest().find("*/", 2);
      if (close == std::string_view::npos) Fail("the end of the comment");
      cursor_ += close + 2;
    } else {
      return;
    }
  }
}

// The message quotes nothing of the text, which may hold credentials.
void JsonTokenizer::Fail(std::string_view expected) const {
  throw JsonException(
      fmt::format("Invalid JSON: expected {} at offset {}", expected, cursor_ - begin_));
}

}  // namespace dl
