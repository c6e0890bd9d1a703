/// An off-screen picture, which a `Camera` paints and a `RawImage` shows. It keeps what was drawn
/// rather than pixels, so it is as sharp as the screen wherever it is shown.
#pragma once

#include "engine/graphics/draw_list.h"

namespace dl {

struct RenderTexture {
  /// Draws the picture stretched over `area` and multiplied by `color`.
  void DrawWith(const Painter& painter, const Rect& area, Color color) const;

  Vec2 size;
  DrawList content;  ///< Its "screen" runs from 0 to `size`.
};

}  // namespace dl
