/// Pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

namespace dl {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  ///< 0xAARRGGBB with straight alpha, top row first.

  std::uint32_t At(int x, int y) const { return pixels.at(y * width + x); }
};

}  // namespace dl
