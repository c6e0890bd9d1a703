/*
 * Draws a list with SDL's software renderer into a surface in memory, from which the pixels can
 * then be copied out as a bitmap.
 */
#include "engine/backend/offscreen.h"

#include "engine/backend/renderer.h"

namespace dl::backend {

struct Offscreen::Parts {
  Parts(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {}

  // Has to come before the renderer, which draws into it and must be destroyed first.
  SurfacePtr surface;
  Renderer renderer;
};

Offscreen::Offscreen(int width, int height) : parts_(std::make_unique<Parts>(width, height)) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw(const DrawList& list, Color background) {
  parts_->renderer.Draw(list, background);
}

Bitmap Offscreen::Read() const {
  return ToBitmap(*parts_->surface);
}

std::int64_t Offscreen::RasterCount() const {
  return parts_->renderer.Textures().RasterCount();
}

}  // namespace dl::backend
