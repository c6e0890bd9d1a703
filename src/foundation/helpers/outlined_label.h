/// Outlined text over everything else, for debugging.
#pragma once

#include <string>

#include "engine/color.h"
#include "engine/geometry.h"

namespace dl::ToolFunc {

/// Shows the text for the present frame only. The position is in the screen's pixels.
void MakeStroke(const Rect& position, const std::string& txtString, Color txtColor,
                Color outlineColor, float outlineWidth);

}  // namespace dl::ToolFunc
