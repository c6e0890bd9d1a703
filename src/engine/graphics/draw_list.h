/// One frame's picture as a list of things to draw, back to front. This is all that the backend
/// sees of the scene.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/sprite.h"

namespace dl {

class TextLayout;

struct SpriteFill {
  Sprite sprite;
  Insets border;     ///< Edges that keep their natural size while the middle stretches.
  float radius = 0;  ///< Rounds the picture's corners.
};

struct DrawCommand {
  using Content = std::variant<Shape, SpriteFill, std::shared_ptr<const TextLayout>>;

  Content content;
  Rect rect;  ///< Before `toScreen`.
  Transform toScreen;
  Color color;  ///< Multiplies the content.
  Rect clip;    ///< On the screen.
  /// The canvas's pixels to the unit. Content is rasterised for this scale or a multiple of it, so
  /// that something which grows and shrinks is not rasterised anew each frame.
  float pixelScale = 1;
};

using DrawList = std::vector<DrawCommand>;

/// What a widget paints with. Each object gets a copy of its parent's, so whatever a widget changes
/// in it holds for that object and everything below.
struct Painter {
  /// Adds a command in the object's own space, unless nothing of it would be seen.
  void Draw(DrawCommand::Content content, const Rect& area, Color color) const;
  void ClipTo(const Rect& area) { clip = clip.Intersection(toScreen.Bounds(area)); }
  void Shift(Vec2 offset) { toScreen.position = toScreen.Apply(offset); }

  DrawList* list = nullptr;
  Rect rect;  ///< The object's rectangle, in its own space.
  Transform toScreen;
  Rect clip;
  float alpha = 1;
  float pixelScale = 1;
};

}  // namespace dl
