/*
 * Ties the main camera's view to a fixed width and reports its size.
 */
#include "ui/effects/camera_util.h"

#include "engine/scene.h"
#include "engine/widgets/camera.h"

namespace dl::CameraUtil {

Vec2 GetRanderingSize() {
  return Camera::Main().VisibleSize();
}

float SetCameraSizeByDecisionRevelutionAndFixAtWidth(int /*width*/, int /*height*/) {
  constexpr Vec2 kDesign{1080, 1920};
  const Vec2 screen = Scene::ScreenSize();
  // A 1440 x 3200 screen sees 3200 / 1440 * 1080 = 2400 units: size 1200, result 1.25.
  const float visibleHeight = screen.y / screen.x * kDesign.x;
  Camera::Main().SetOrthographicSize(visibleHeight / 2);
  return visibleHeight / kDesign.y;
}

}  // namespace dl::CameraUtil
