/*
 * Turns SDL's failures into exceptions and carries pictures between SDL surfaces and bitmaps,
 * which hold 32-bit ARGB pixels without padding between rows.
 */
#include "engine/backend/sdl_surface.h"

#include <cstring>
#include <string>

#include "engine/exception.h"

namespace dl::backend {

void ThrowSdlError(const char* doing) {
  throw Exception(std::string(doing) + ": " + SDL_GetError());
}

Bitmap ToBitmap(SDL_Surface& surface) {
  const SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) ThrowSdlError("converting a picture");
  const auto width = static_cast<std::size_t>(surface.w);
  Bitmap bitmap{surface.w, surface.h, std::vector<std::uint32_t>(width * surface.h)};
  // SDL may pad its rows, so the source advances by its pitch in bytes and the bitmap by its width
  // in pixels.
  for (std::ptrdiff_t y = 0; y < surface.h; ++y) {
    std::memcpy(bitmap.pixels.data() + y * width,
                static_cast<const char*>(converted->pixels) + y * converted->pitch, width * 4);
  }
  return bitmap;
}

SurfacePtr ViewOf(const Bitmap& bitmap) {
  // SDL neither copies these pixels nor frees them with the surface.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) ThrowSdlError("wrapping a picture");
  return surface;
}

}  // namespace dl::backend
