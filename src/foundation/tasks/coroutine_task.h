/// Work that spans several frames and runs on the task pool.
#pragma once

#include "engine/routine.h"

namespace dl {
inline namespace CouroutineTask {

class ICoroutineTask {
 public:
  virtual ~ICoroutineTask() = default;

  /// One of these two is called when the task ends; neither is when its routine throws.
  virtual void OnFinished() = 0;
  virtual void OnCanceled() = 0;
  /// The work. The pool keeps the task alive until the routine has ended.
  virtual Routine Run() = 0;
};

class CoroutineTask : public ICoroutineTask {
 public:
  enum class Status { Waiting, Running, Paused, Finished, Cancelled };

  Status CurStatus() const { return status_; }
  void SetCurStatus(Status status) { status_ = status; }

  virtual void Pause();
  virtual void Resume();
  /// Takes effect before the routine's next step. A task that is still queued keeps its turn.
  virtual void Cancel();

  /// For the pool: takes the task from `Running` to its end.
  Routine Drive();

 private:
  bool IsUnderWay() const { return status_ == Status::Running || status_ == Status::Paused; }

  Status status_ = Status::Waiting;
  bool needCanceled_ = false;
};

}  // namespace CouroutineTask
}  // namespace dl
