/// Work that runs off the main thread and reports back on it.
#pragma once

#include <atomic>
#include <memory>

#include "engine/component.h"

namespace dl {
inline namespace CouroutineTask {

class IThreadTask {
 public:
  virtual ~IThreadTask() = default;

  /// On the main thread, once `Run` has returned or thrown.
  virtual void OnFinished() = 0;
  /// On a worker thread, so it must leave the scene alone. The result is not used.
  virtual bool Run() = 0;
};

class ThreadTask : public IThreadTask {
 public:
  bool Finished() const { return finished_; }

  /// For the pool: runs the task on the calling thread and marks it finished.
  void Execute();

 private:
  std::atomic<bool> finished_ = false;
};

namespace ThreadPool {

/// Names the component that watches for the end of the tasks.
void Init(Component& host);

/// Refuses a task that has finished.
void AddTask(std::shared_ptr<ThreadTask> task);

}  // namespace ThreadPool
}  // namespace CouroutineTask
}  // namespace dl
