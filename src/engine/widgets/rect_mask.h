/// Cuts off whatever of an object and its children lies outside its rectangle, for touches too.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/widgets/widget.h"

namespace dl {

class RectMask : public Widget {
 public:
  void Affect(Painter& painter) const override { painter.ClipTo(painter.rect); }
  bool Admits(Vec2 point, const Rect& rect) const override { return rect.Contains(point); }

  DL_COMPONENT(RectMask, Widget, )
};

}  // namespace dl
