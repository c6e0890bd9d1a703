/// A rounded rectangle, which is what every card, button and bar is made of.
#pragma once

#include "engine/color.h"

namespace dl {

struct Shape {
  float radius = 0;  ///< At most half the shorter side is used.
  float stroke = 0;  ///< The width of an outline inside the edge; 0 fills the shape.
  float lip = 0;     ///< Above 0, only a crescent this high along the bottom is drawn.
  Color top;
  Color bottom;

  bool operator==(const Shape&) const = default;
};

}  // namespace dl
