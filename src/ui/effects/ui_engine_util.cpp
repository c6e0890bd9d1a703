/*
 * Converts between screen pixels and canvas units by the ratio of the two heights, and holds a
 * callback back in a routine that looks once a frame whether a transition still runs.
 */
#include "ui/effects/ui_engine_util.h"

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/widgets/camera.h"
#include "foundation/tasks/coroutine_manager.h"
#include "ui/admission.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

// The callback is taken by value, since the routine may run on after the caller has returned.
Routine CallAfterAdmission(std::function<void()> callback) {
  while (AdmissionManager::busing()) co_yield Wait::NextFrame();
  if (callback) callback();
}

}  // namespace

float UIEngineUtil::ScrrenLengthToCanvasLengthRate() {
  // A canvas 1920 units high on a screen of 960 pixels gives 2.
  return UIEngine::Stuff().CanvasTransform().Size().y / Scene::ScreenSize().y;
}

float UIEngineUtil::CanvasLengthToScreenLengthRate() {
  return 1 / ScrrenLengthToCanvasLengthRate();
}

Vec2 UIEngineUtil::WorldPositionToCanvasPositionAnchordLeftBottom(Vec2 position) {
  return Camera::Main().WorldToScreenPoint(position) * ScrrenLengthToCanvasLengthRate();
}

void UIEngineHelper::WateAdmissionComplete(std::function<void()> callback) {
  CoroutineManager::Create(CallAfterAdmission(std::move(callback)));
}

}  // namespace dl
