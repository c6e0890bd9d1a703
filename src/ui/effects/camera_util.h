/// How much of the world the main camera sees.
#pragma once

#include "engine/geometry.h"

namespace dl::CameraUtil {

/// The visible width and height, in world units.
Vec2 GetRanderingSize();

/// Makes the camera see the width of a 1080 x 1920 design, whatever the arguments are. Gives the
/// visible height as a share of that design's.
float SetCameraSizeByDecisionRevelutionAndFixAtWidth(int width, int height);

}  // namespace dl::CameraUtil
