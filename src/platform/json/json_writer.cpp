#include "platform/json/json_writer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/json/json_exception.h"
#include "platform/json/json_tokenizer.h"

namespace dl {

void JsonWriter::WritePropertyName(std::string_view name) {
  Check(InObject() && !AfterName(), "A name does not belong here");
  Separate();
  AppendQuoted(name);
  text_ += ':';
}

void JsonWriter::WriteString(std::string_view text) {
  BeginValue();
  AppendQuoted(text);
}

void JsonWriter::WriteInteger(std::int64_t value) {
  BeginValue();
  text_ += std::to_string(value);
}

void JsonWriter::WriteUnsigned(std::uint64_t value) {
  BeginValue();
  text_ += std::to_string(value);
}

void JsonWriter::WriteDouble(double value) {
  if (!std::isfinite(value)) throw JsonException(fmt::format("JSON cannot hold {}", value));
  BeginValue();
  // Beyond this, rounding would give a number that no double holds.
  constexpr double kLargest = 1.79769313486231e308;
  const std::string digits = fmt::format("{:.15G}", std::clamp(value, -kLargest, kLargest));
  text_ += digits;
  if (digits.find_first_of(".E") == std::string::npos) text_ += ".0";
}

void JsonWriter::WriteBoolean(bool value) {
  BeginValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::WriteNull() {
  BeginValue();
  text_ += "null";
}

void JsonWriter::Reset() {
  text_.clear();
  closers_.clear();
}

void JsonWriter::Open(char opener, char closer) {
  // Also what stops a value that contains itself.
  if (closers_.size() == kMaxJsonDepth) throw JsonException("The value is nested too deeply");
  BeginValue();
  text_ += opener;
  closers_ += closer;
}

void JsonWriter::Close(char closer) {
  Check(closers_.ends_with(closer) && !AfterName(), "A closing bracket does not belong here");
  if (!closers_.empty()) closers_.pop_back();
  text_ += closer;
}

void JsonWriter::BeginValue() {
  Check(text_.empty() || !closers_.empty(), "The text is already complete");
  Check(!InObject() || AfterName(), "A member needs a name");
  Separate();
}

void JsonWriter::Separate() {
  if (text_.empty() || AfterName() || text_.ends_with('{') || text_.ends_with('[')) return;
  text_ += ',';
}

void JsonWriter::AppendQuoted(std::string_view text) {
  constexpr std::string_view kEscaped = "\"\\\b\t\n\f\r";
  constexpr std::string_view kLetters = "\"\\btnfr";
  text_ += '"';
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\') {
      text_ += c;
    } else if (const std::size_t known = kEscaped.find(c); known != std::string_view::npos) {
      text_ += {'\\', kLetters[known]};
    } else {
      text_ += fmt::format("\\u{:04X}", static_cast<int>(c));
    }
  }
  text_ += '"';
}

void JsonWriter::Check(bool sound, const char* fault) const {
  if (checksStructure_ && !sound) throw JsonException(fault);
}

}  // namespace dl
