#include "engine/backend/cairo_canvas.h"

#include <algorithm>

namespace dl::backend {
namespace {

/// The pixel with each colour channel multiplied by `over` / `under`.
std::uint32_t Scaled(std::uint32_t pixel, std::uint32_t over, std::uint32_t under) {
  std::uint32_t result = pixel & 0xFF000000;
  for (const int shift : {16, 8, 0}) {
    result |= std::min(((pixel >> shift & 0xFF) * over + under / 2) / under, 0xFFU) << shift;
  }
  return result;
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height)
    : bitmap_{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)} {
  Open();
}

CairoCanvas::CairoCanvas(const Bitmap& bitmap) : bitmap_(bitmap) {
  for (std::uint32_t& pixel : bitmap_.pixels) pixel = Scaled(pixel, pixel >> 24, 0xFF);
  Open();
}

CairoCanvas::~CairoCanvas() {
  cairo_destroy(context_);
}

void CairoCanvas::Open() {
  cairo_surface_t* const surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap_.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap_.width,
      bitmap_.height, bitmap_.width * 4);
  context_ = cairo_create(surface);
  cairo_surface_destroy(surface);
}

Bitmap CairoCanvas::Finish() {
  cairo_surface_finish(Surface());
  for (std::uint32_t& pixel : bitmap_.pixels) {
    // Clear pixels are white, so that filtering leaves no dark fringe on what is tinted later.
    const std::uint32_t alpha = pixel >> 24;
    if (alpha < 0xFF) pixel = alpha == 0 ? 0x00FFFFFF : Scaled(pixel, 0xFF, alpha);
  }
  return std::move(bitmap_);
}

}  // namespace dl::backend
