/*
 * Converts between UTF-8 and the wider encodings, putting U+FFFD where the input is broken instead
 * of failing.
 */
#include "engine/utf8.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace dl::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsLead(char32_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

bool IsTrail(char32_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

std::string Repaired(std::string_view text) {
  return utf8::replace_invalid(text);
}

std::u16string ToUtf16(std::string_view text) {
  // The library's conversion throws on invalid UTF-8, so the text is repaired first.
  return utf8::utf8to16(std::string_view(Repaired(text)));
}

std::u32string ToUtf32(std::string_view text) {
  return utf8::utf8to32(std::string_view(Repaired(text)));
}

std::string FromUtf16(std::u16string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t point = text[i];
    if (IsLead(point) && i + 1 < text.size() && IsTrail(text[i + 1])) {
      // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment also
      // consumes the trail unit.
      point = 0x10000 + ((point - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsLead(point) || IsTrail(point)) {
      // A surrogate without its partner is no code point, and `utf8::append` would throw on it.
      point = kReplacement;
    }
    utf8::append(point, std::back_inserter(result));
  }
  return result;
}

std::size_t Utf16Length(std::string_view text) {
  return ToUtf16(text).size();
}

}  // namespace dl::Utf8
