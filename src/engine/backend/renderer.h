/// Draws a draw list with SDL. Everything becomes a texture at the screen's real pixel size, and
/// whatever is at rest is copied pixel for pixel, which is what keeps edges and text sharp.
#pragma once

#include "engine/backend/texture_cache.h"
#include "engine/graphics/draw_list.h"

namespace dl::backend {

class Renderer {
 public:
  /// Takes over the SDL renderer; throws SDL's error when there is none.
  explicit Renderer(SDL_Renderer* renderer);

  void Draw(const DrawList& list, Color background);

  SDL_Renderer& Sdl() const { return *renderer_; }
  TextureCache& Textures() { return textures_; }

 private:
  struct Size {
    int width;
    int height;
  };

  void Draw(const DrawCommand& command, const Shape& shape);
  void Draw(const DrawCommand& command, const SpriteFill& fill);
  void Draw(const DrawCommand& command, const std::shared_ptr<const TextLayout>& text);

  /// What is turned gets a margin, which `Copy` allows for.
  template <class Rasterize>
  SDL_Texture& TextureFor(const DrawCommand& command, TextureKey key, Rasterize rasterize);
  void Copy(const DrawCommand& command, SDL_Texture& texture, Size size);
  /// `border` is in the texture's pixels, of which `rasterScale` make a unit.
  void CopySliced(const DrawCommand& command, SDL_Texture& texture, Size size, const Insets& border,
                  float rasterScale);

  static Size PixelSize(Vec2 size, float scale);
  /// In SDL's space, whose y points down, with the edges on whole pixels.
  SDL_Rect ToPixels(const Rect& screenRect) const;

  std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>> renderer_;
  TextureCache textures_;
  int outputHeight_ = 0;
};

}  // namespace dl::backend
