/// Between SDL's surfaces and our bitmaps.
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/graphics/bitmap.h"

namespace dl::backend {

template <auto kDestroy>
struct SdlDeleter {
  void operator()(auto* object) const { kDestroy(object); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;

/// Throws `Exception` with SDL's own message, after what we were `doing`.
[[noreturn]] void ThrowSdlError(const char* doing);

Bitmap ToBitmap(SDL_Surface& surface);
/// A surface over the bitmap's own pixels, for reading. The bitmap must outlive it.
SurfacePtr ViewOf(const Bitmap& bitmap);

}  // namespace dl::backend
