/// Small services around the page engine: its canvas's units, and waiting for its transitions.
#pragma once

#include <functional>

#include "engine/geometry.h"

namespace dl {
namespace UIEngineUtil {

/// Canvas units to the pixel, and pixels to the unit.
float ScrrenLengthToCanvasLengthRate();
float CanvasLengthToScreenLengthRate();

/// Where the main camera shows a world point, in canvas units from the bottom-left corner.
Vec2 WorldPositionToCanvasPositionAnchordLeftBottom(Vec2 position);

}  // namespace UIEngineUtil

namespace UIEngineHelper {

/// Calls back as soon as no page transition is running, which may be at once.
void WateAdmissionComplete(std::function<void()> callback);

}  // namespace UIEngineHelper
}  // namespace dl
