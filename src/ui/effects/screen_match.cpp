/*
 * Chooses which side of the design the canvas scaler follows.
 */
#include "ui/effects/screen_match.h"

#include "engine/scene_object.h"
#include "engine/widgets/canvas_scaler.h"

namespace dl {

void ScreenMatch::LayOut() {
  const Vec2 screen = Scene::ScreenSize();
  // Multiplying crosswise compares the two shapes without dividing; equal shapes give 0.
  const bool wider = screen.x * Scene::kDesignSize.y > screen.y * Scene::kDesignSize.x;
  Object().Require<CanvasScaler>().SetMatch(wider ? 1 : 0);
}

}  // namespace dl
