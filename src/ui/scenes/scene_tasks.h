/// Loading a whole scene on the task pool, one at a time. The game has one scene and runs neither.
#pragma once

#include <any>
#include <string>
#include <utility>

#include "foundation/callbacks.h"
#include "foundation/tasks/coroutine_task.h"

namespace dl {

namespace SceneTaskCenter {

/// Whether a scene task is loading. Another one started meanwhile only logs a warning.
bool locked();

}  // namespace SceneTaskCenter

class SceneSwitchTask : public CoroutineTask {
 public:
  SceneSwitchTask(std::string name, std::any data, CallBack complete)
      : m_Name_(std::move(name)), m_Data_(std::move(data)), m_Complete_(std::move(complete)) {}

  Routine Run() override;
  void OnFinished() override {}
  void OnCanceled() override {}

 private:
  std::string m_Name_;
  std::any m_Data_;
  CallBack m_Complete_;
};

/// Loads the scene on top of the `SceneStack`. With none there it only completes.
class SceneBackTask : public CoroutineTask {
 public:
  explicit SceneBackTask(CallBack complete) : m_Complete_(std::move(complete)) {}

  Routine Run() override;
  void OnFinished() override {}
  void OnCanceled() override {}

 private:
  CallBack m_Complete_;
};

}  // namespace dl
