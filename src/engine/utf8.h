/// Text is UTF-8 everywhere; these are for the rules that count in other units.
#pragma once

#include <string>
#include <string_view>

namespace dl::Utf8 {

/// The text with U+FFFD in place of every broken sequence. The conversions do the same.
std::string Repaired(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// The length in UTF-16 units, which is how the servers count characters.
std::size_t Utf16Length(std::string_view text);

}  // namespace dl::Utf8
