/*
 * Replays a recorded list of draw commands into a rectangle, stretching each from the picture's
 * own space to that area.
 */
#include "engine/graphics/render_texture.h"

namespace dl {

void RenderTexture::DrawWith(const Painter& painter, const Rect& area, Color color) const {
  if (content.empty()) return;
  const Transform toArea{area.min, {area.size.x / size.x, area.size.y / size.y}};
  for (const DrawCommand& command : content) {
    Painter placed = painter;
    placed.ClipTo(toArea.Bounds(command.clip));
    // The rightmost transform acts first: command to picture, picture to area, area to screen.
    placed.toScreen = painter.toScreen * toArea * command.toScreen;
    placed.Draw(command.content, command.rect, command.color * color);
  }
}

}  // namespace dl
