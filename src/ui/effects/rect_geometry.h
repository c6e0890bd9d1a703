/// Where a rectangle of the scene object "Canvas" lies on the screen.
#pragma once

#include "engine/geometry.h"

namespace dl {

class SceneObject;

namespace RectGeometry {

/// Null while there is none. Once found it is remembered.
SceneObject* Canvas();

/// From its bottom-left corner, with its size times the canvas's scale; zero without a canvas.
Rect GetWorldRect(const SceneObject& rt);

}  // namespace RectGeometry
}  // namespace dl
