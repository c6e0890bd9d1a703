#include "foundation/tasks/task_manager.h"

#include "foundation/tasks/coroutine_pool.h"

namespace dl {

TaskManager::TaskManager(Component& host) {
  CoroutinePool::Init(host);
  ThreadPool::Init(host);
}

void TaskManager::RunTask(const std::shared_ptr<ICoroutineTask>& task) {
  CoroutineTask(std::dynamic_pointer_cast<dl::CoroutineTask>(task));
}

void TaskManager::RunTask(const std::shared_ptr<IThreadTask>& task) {
  ThreadTask(std::dynamic_pointer_cast<dl::ThreadTask>(task));
}

void TaskManager::CoroutineTask(std::shared_ptr<dl::CoroutineTask> task) {
  CoroutinePool::AddTask(std::move(task));
}

void TaskManager::ThreadTask(std::shared_ptr<dl::ThreadTask> task) {
  ThreadPool::AddTask(std::move(task));
}

}  // namespace dl
