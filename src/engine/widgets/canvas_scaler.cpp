/*
 * Derives the canvas scale from the screen, and sizes the canvas so that size times scale covers
 * it.
 */
#include "engine/widgets/canvas_scaler.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene_object.h"

namespace dl {

void CanvasScaler::SetMatch(float match) {
  if (Scene::Change(match_, match)) LayOut();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 screen = Scene::ScreenSize();
  // On a 1920 by 1080 screen with a reference of 960 by 1080, a match of 0 gives 2 and a match of
  // 1 gives 1.
  return Lerp(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y, match_);
}

void CanvasScaler::LayOut() {
  const float scale = ScaleFactor();
  Object().SetPlacement({.sizeDelta = Scene::ScreenSize() / scale, .scale = {scale, scale}});
}

void CanvasScaler::Affect(Painter& painter) const {
  painter.pixelScale = ScaleFactor();
}

}  // namespace dl
