/// The entry to the task pools. The application makes one, with its own component as the host.
#pragma once

#include <memory>

#include "engine/component.h"
#include "foundation/tasks/coroutine_task.h"
#include "foundation/tasks/thread_task.h"

namespace dl {
inline namespace CouroutineTask {

class TaskManager {
 public:
  explicit TaskManager(Component& host);

  /// These throw for a task that does not derive from `CoroutineTask` or `ThreadTask`.
  static void RunTask(const std::shared_ptr<ICoroutineTask>& task);
  static void RunTask(const std::shared_ptr<IThreadTask>& task);

  static void CoroutineTask(std::shared_ptr<dl::CoroutineTask> task);
  static void ThreadTask(std::shared_ptr<dl::ThreadTask> task);
};

}  // namespace CouroutineTask
}  // namespace dl
