/// A target in memory that is drawn in software. It needs no display.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/draw_list.h"

namespace dl::backend {

class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();

  void Draw(const DrawList& list, Color background);
  Bitmap Read() const;

  /// How many times a shape, a sprite or a text has been rasterised for this target.
  std::int64_t RasterCount() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace dl::backend
