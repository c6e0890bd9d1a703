/// The client's entry, on the one object of the first scene. It starts everything in order, ticks
/// the update list, and hands the back key to the pages.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "foundation/tasks/task_manager.h"

namespace dl {

class GameMain : public Component {
 public:
  /// Throws when the scene has none.
  static GameMain& Ins();

  TaskManager& taskMngr() { return taskMngr_.value(); }
  /// Queues the task on the pool that runs four at a time.
  void RunTask(const std::shared_ptr<ICoroutineTask>& task) { taskMngr().RunTask(task); }

  bool SoundOpen() const { return soundOpen_; }
  void SetSoundOpen(bool open) { soundOpen_ = open; }

  std::int64_t frame = 0;  ///< Frames since start-up.
  std::string friendRoomCode;
  /// Set when a battle has been submitted, so that the profile tab refreshes at once.
  bool isClearRefreshLimit = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static inline Ref<GameMain> s_Instance;

  std::optional<TaskManager> taskMngr_;
  bool soundOpen_ = true;

  DL_COMPONENT(GameMain, Component)
};

}  // namespace dl
