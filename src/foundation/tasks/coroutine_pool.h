/// Runs queued tasks in arrival order, a few at a time.
#pragma once

#include <memory>

#include "engine/component.h"
#include "foundation/tasks/coroutine_task.h"

namespace dl {
inline namespace CouroutineTask {
namespace CoroutinePool {

inline constexpr int MaxCoroutines = 4;

/// Empties the queue and names the component on which the tasks run from now on.
void Init(Component& host);

/// When a worker is free, the task is `Running` by the time this returns.
void AddTask(std::shared_ptr<CoroutineTask> task);

}  // namespace CoroutinePool
}  // namespace CouroutineTask
}  // namespace dl
