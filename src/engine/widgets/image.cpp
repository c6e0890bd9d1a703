/*
 * Fits a sprite into its rectangle, clips it to the filled share and draws it tinted.
 */
#include "engine/widgets/image.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/scene_object.h"

namespace dl {

void Image::SetFillAmount(float amount) {
  // Written so that the NaN of a progress of 0 / 0 becomes 0.
  Scene::Change(fillAmount_, amount > 0 ? std::min(amount, 1.0F) : 0.0F);
}

void Image::Awake() {
  if (sprite_ && Object().Size() == Vec2{}) Object().SetSize(sprite_.Size());
}

void Image::Paint(Painter& painter) const {
  if (!sprite_) return;
  Rect area = painter.rect;
  if (!stretch_ && slice_ == Insets{}) {
    const Vec2 natural = sprite_.Size();
    // The smaller ratio keeps the whole sprite inside: 200 by 100 in a square of 100 gives 0.5,
    // thus 100 by 50.
    const float scale = std::min(area.size.x / natural.x, area.size.y / natural.y);
    area = Rect::Around(area.Center(), natural * scale);
  }
  // The clip goes on a copy, so the caller's painter keeps its own.
  Painter filled = painter;
  if (fillAmount_ < 1) filled.ClipTo(FilledPart(area));
  filled.Draw(SpriteFill{sprite_, slice_, radius_}, area, GetColor());
}

}  // namespace dl
