/// A picture stretched over the rectangle through a window that may slide and repeat.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/widgets/graphic.h"

namespace dl {

class RawImage : public Graphic {
 public:
  const Sprite& Texture() const { return texture_; }
  void SetTexture(Sprite texture) { Scene::Change(texture_, std::move(texture)); }

  /// The part of the picture that is shown, in shares of its size. Beyond 0 to 1 it repeats.
  const Rect& UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv) { Scene::Change(uvRect_, uv); }

  void Paint(Painter& painter) const override;

 private:
  Sprite texture_;
  Rect uvRect_{{0, 0}, {1, 1}};

  DL_COMPONENT(RawImage, Graphic, texture_, uvRect_)
};

}  // namespace dl
