/// A picture stretched over the rectangle through a window that may slide and repeat.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/widgets/graphic.h"

namespace dl {

struct RenderTexture;

class RawImage : public Graphic {
 public:
  const Sprite& Texture() const { return texture_; }
  void SetTexture(Sprite texture) { Scene::Change(texture_, std::move(texture)); }
  /// While there is one, this is shown in place of the texture.
  void SetRenderTexture(std::shared_ptr<const RenderTexture> picture) {
    Scene::Change(renderTexture_, std::move(picture));
  }

  /// The part of the picture that is shown, in shares of its size. Beyond 0 to 1 it repeats.
  const Rect& UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv) { Scene::Change(*this, uvRect_, uv); }

  void Paint(Painter& painter) const override;

 private:
  Sprite texture_;
  std::shared_ptr<const RenderTexture> renderTexture_;
  Rect uvRect_{{0, 0}, {1, 1}};

  DL_COMPONENT(RawImage, Graphic, texture_, uvRect_)
};

}  // namespace dl
