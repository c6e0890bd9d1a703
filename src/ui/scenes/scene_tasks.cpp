#include "ui/scenes/scene_tasks.h"

#include <optional>

#include "engine/log.h"
#include "engine/scene.h"
#include "ui/scenes/scene_stack.h"

namespace dl {
namespace {

bool isLocked = false;

/// Lives in the routine, so that a failed or cancelled load unlocks too.
struct Lock {
  Lock() { isLocked = true; }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  ~Lock() { isLocked = false; }
};

Routine LoadScene(std::optional<SceneData> scene, CallBack complete) {
  if (scene) {
    const Lock lock;
    const Task<> load = Scene::LoadAsync(scene->name);
    co_yield Wait::For(load);
    load.Result();
    // The old scene's objects, and the pictures that only they held, are freed as this frame ends.
    co_yield Wait::NextFrame();
  }
  if (complete) complete();
}

}  // namespace

bool SceneTaskCenter::locked() {
  return isLocked;
}

Routine SceneSwitchTask::Run() {
  if (!isLocked) return LoadScene(SceneData{m_Name_}, m_Complete_);
  Log::Warning("try to load scene when a scene task is already running." + m_Name_);
  return {};
}

Routine SceneBackTask::Run() {
  if (!isLocked) return LoadScene(SceneStack::Ins().Pop(), m_Complete_);
  Log::Warning("try to back when a scene task is already running.");
  return {};
}

}  // namespace dl
