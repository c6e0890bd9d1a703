/// Shows what lies below its object, with its own position in the middle, on the screen or in an
/// off-screen target. What it shows takes no touches. Canvases need no camera.
#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/render_texture.h"
#include "engine/widgets/widget.h"

namespace dl {

class Camera : public Widget {
 public:
  /// A new top-level object with a camera. It is painted before all others, so that its target is
  /// ready when they show it, and it outlives scene loads.
  static Camera& Create(std::string name, std::shared_ptr<RenderTexture> target = {});
  /// The camera of the screen, made on first use.
  static Camera& Main();

  /// Half the height of what it sees, in world units. Until it is set, a unit is a pixel.
  float OrthographicSize() const { return orthographicSize_.value_or(ViewportSize().y / 2); }
  void SetOrthographicSize(float size);

  /// The width and height of what it sees, in world units.
  Vec2 VisibleSize() const { return ViewportSize() / View().scale.x; }
  Vec2 WorldToScreenPoint(Vec2 point) const;

  void Paint(Painter& painter) const override;
  bool Admits(Vec2, const Rect&) const override { return false; }

 private:
  Vec2 ViewportSize() const;
  /// From the camera's own space to the viewport's.
  Transform View() const;

  std::shared_ptr<RenderTexture> target_;
  std::optional<float> orthographicSize_;
};

}  // namespace dl
