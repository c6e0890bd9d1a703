/// A Cairo surface to draw on, whose result is a `Bitmap`.
#pragma once

#include <cairo.h>

#include "engine/graphics/bitmap.h"

namespace dl::backend {

class CairoCanvas {
 public:
  /// Clear.
  CairoCanvas(int width, int height);
  explicit CairoCanvas(const Bitmap& bitmap);
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;
  ~CairoCanvas();

  cairo_t* Context() const { return context_; }
  cairo_surface_t* Surface() const { return cairo_get_target(context_); }

  /// Ends the drawing.
  Bitmap Finish();

 private:
  void Open();

  Bitmap bitmap_;  ///< Premultiplied, as Cairo wants it, until `Finish`.
  cairo_t* context_ = nullptr;
};

}  // namespace dl::backend
