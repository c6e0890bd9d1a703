#include "foundation/tasks/thread_task.h"

#include <thread>

#include "engine/immortal.h"
#include "foundation/argument_exceptions.h"

namespace dl {
namespace {

struct Watcher {
  Ref<Component> behaviour;
};

/// The routine owns both the task and its thread, so the task is always freed on the main thread.
Routine RunAndWatch(std::shared_ptr<ThreadTask> task) {
  const std::jthread worker(&ThreadTask::Execute, task.get());
  while (!task->Finished()) co_yield Wait::NextFrame();
  task->OnFinished();
}

}  // namespace

void ThreadTask::Execute() {
  Guarded([this] { Run(); });
  finished_ = true;
}

void ThreadPool::Init(Component& host) {
  Immortal<Watcher>().behaviour = host;
}

void ThreadPool::AddTask(std::shared_ptr<ThreadTask> task) {
  if (!task) throw ArgumentNullException("task");
  if (task->Finished()) throw Exception("Task has been finished !");
  Immortal<Watcher>().behaviour->StartRoutine(RunAndWatch(std::move(task)));
}

}  // namespace dl
