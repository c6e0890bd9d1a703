/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace dl {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From "RRGGBB" or "RRGGBBAA", in either case; nothing for any other text.
  static std::optional<Color> FromHex(std::string_view digits);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float factor) const { return *this * Color{factor, factor, factor, factor}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace dl
