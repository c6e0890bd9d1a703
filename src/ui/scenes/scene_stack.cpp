/*
 * Keeps scenes last in, first out in one shared instance; the current scene's path comes from the
 * engine and not from this list.
 */
#include "ui/scenes/scene_stack.h"

#include <utility>

#include "engine/immortal.h"
#include "engine/scene.h"

namespace dl {

SceneStack& SceneStack::Ins() {
  return Immortal<SceneStack>();
}

const std::string& SceneStack::currentScenePath() {
  return Scene::CurrentPath();
}

void SceneStack::Push(SceneData scene) {
  m_Stack_.push_back(std::move(scene));
}

std::optional<SceneData> SceneStack::Pop() {
  if (m_Stack_.empty()) return std::nullopt;
  SceneData scene = std::move(m_Stack_.back());
  m_Stack_.pop_back();
  return scene;
}

}  // namespace dl
