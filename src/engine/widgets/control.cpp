/*
 * Enlarges the touch area of small controls and dims those that are not interactable.
 */
#include "engine/widgets/control.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"

namespace dl {

Rect Control::TouchArea(const Rect& rect) {
  // Grows about the centre: 40 by 200 becomes 88 by 200.
  return Rect::Around(rect.Center(),
                      {std::max(rect.size.x, kMinTouchSize), std::max(rect.size.y, kMinTouchSize)});
}

void Control::Affect(Painter& painter) const {
  constexpr float kDimmed = 0.6F;
  if (!interactable_) painter.alpha *= kDimmed;
}

bool Control::Catches(Vec2 point, const Rect& rect) const {
  return Panel::Catches(point, TouchArea(rect));
}

}  // namespace dl
