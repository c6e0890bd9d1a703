/// A shared text builder that keeps its storage, so that building a text allocates nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace dl {

class StrBuild : public Singleton<StrBuild> {
 public:
  void Append(std::string_view value) { sb_ += value; }
  void Append(std::initializer_list<std::string_view> args);
  void Append(int value) { AppendFixed(value, 0); }
  /// With that many decimals, cut and not rounded. Throws when its digits do not fit an int.
  void Append(float value, int accuracy);

  void ClearSB() { sb_.clear(); }
  const std::string& ToString() const { return sb_; }

  /// Writes the decimal digits from that index on, and counts them. Throws when they do not fit.
  static int ToCharArray(std::uint32_t value, std::span<char> buffer, int bufferIndex);

 private:
  /// The last `decimals` digits of `scaled` stand behind the point.
  void AppendFixed(int scaled, int decimals);

  std::string sb_;
};

}  // namespace dl
