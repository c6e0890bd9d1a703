/*
 * Covers the rectangle with copies of the picture, one for each whole-number cell that the UV
 * window touches.
 */
#include "engine/widgets/raw_image.h"

#include <cmath>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_texture.h"

namespace dl {

void RawImage::Paint(Painter& painter) const {
  if ((!texture_ && !renderTexture_) || uvRect_.IsEmpty()) return;
  // The clip goes on a copy, so it does not reach the children.
  Painter tiles = painter;
  tiles.ClipTo(painter.rect);
  const Vec2 tile{painter.rect.size.x / uvRect_.size.x, painter.rect.size.y / uvRect_.size.y};
  const Vec2 first{std::floor(uvRect_.min.x), std::floor(uvRect_.min.y)};
  for (Vec2 cell = first; cell.y < uvRect_.Max().y; cell = {first.x, cell.y + 1}) {
    for (; cell.x < uvRect_.Max().x; cell.x += 1) {
      // A window from 0.25 to 1.25 over a width of 100 puts tiles at -25 and 75.
      const Rect area{painter.rect.min + (cell - uvRect_.min) * tile, tile};
      if (renderTexture_) {
        renderTexture_->DrawWith(tiles, area, GetColor());
      } else {
        tiles.Draw(SpriteFill{texture_}, area, GetColor());
      }
    }
  }
}

}  // namespace dl
