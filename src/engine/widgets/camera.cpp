/*
 * Sets up the painter so that the camera's position falls in the middle of the viewport, which is
 * the screen or an off-screen target. `Paint` and `WorldToScreenPoint` share `View`, so computed
 * points agree with what is drawn.
 */
#include "engine/widgets/camera.h"

#include "engine/scene.h"
#include "engine/scene_object.h"

namespace dl {

Camera& Camera::Create(std::string name, std::shared_ptr<RenderTexture> target) {
  SceneObject& object = SceneObject::Create(std::move(name));
  object.SetSiblingIndex(0);
  object.KeepAcrossScenes();
  auto& camera = object.AddComponent<Camera>();
  camera.target_ = std::move(target);
  // The target must be in place by now, because `ViewportSize` reads it.
  object.SetSize(camera.ViewportSize());
  return camera;
}

Camera& Camera::Main() {
  static Ref<Camera> main;
  if (!main) main = Create("Main Camera");
  return *main;
}

void Camera::SetOrthographicSize(float size) {
  Scene::Change(orthographicSize_, size);
}

Vec2 Camera::WorldToScreenPoint(Vec2 point) const {
  return View().Apply(point - Object().WorldPosition());
}

void Camera::Paint(Painter& painter) const {
  painter.toScreen = View();
  painter.clip = {{}, ViewportSize()};
  if (!target_) return;
  // Emptied at each paint, or the drawings of earlier ones would pile up.
  target_->content.clear();
  painter.list = &target_->content;
}

Vec2 Camera::ViewportSize() const {
  return target_ ? target_->size : Scene::ScreenSize();
}

Transform Camera::View() const {
  const Vec2 middle = ViewportSize() / 2;
  // Pixels to the world unit: a viewport 1080 high with a size of 5 gives 540 / 5 = 108.
  const float zoom = orthographicSize_ ? middle.y / *orthographicSize_ : 1;
  return {middle, {zoom, zoom}};
}

}  // namespace dl
