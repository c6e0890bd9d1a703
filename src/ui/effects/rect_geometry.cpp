/*
 * Finds the canvas by name and uses its scale to measure other objects' rectangles.
 */
#include "ui/effects/rect_geometry.h"

#include "engine/scene.h"
#include "engine/scene_object.h"

namespace dl::RectGeometry {

SceneObject* Canvas() {
  static Ref<SceneObject> canvas;
  if (!canvas) canvas = Scene::Find("Canvas");
  return canvas.Get();
}

Rect GetWorldRect(const SceneObject& rt) {
  const SceneObject* const canvas = Canvas();
  if (!canvas) return {};
  // A width of 100 under a canvas scale of 0.5 comes out as 50.
  return {rt.ToWorld().Apply(rt.LocalRect().min), rt.Size() * canvas->Scale()};
}

}  // namespace dl::RectGeometry
