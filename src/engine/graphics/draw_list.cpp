#include "engine/graphics/draw_list.h"

namespace dl {

void Painter::Draw(DrawCommand::Content content, const Rect& area, Color color) const {
  color.a *= alpha;
  if (color.a <= 0 || area.IsEmpty() || toScreen.Bounds(area).Intersection(clip).IsEmpty()) return;
  list->push_back({std::move(content), area, toScreen, color, clip, pixelScale});
}

}  // namespace dl
