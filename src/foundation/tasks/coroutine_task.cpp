#include "foundation/tasks/coroutine_task.h"

namespace dl {

void CoroutineTask::Pause() {
  if (status_ == Status::Running) status_ = Status::Paused;
}

void CoroutineTask::Resume() {
  if (status_ == Status::Paused) status_ = Status::Running;
}

void CoroutineTask::Cancel() {
  needCanceled_ = true;
}

Routine CoroutineTask::Drive() {
  status_ = Status::Running;
  co_yield Wait::NextFrame();

  Routine work = Run();
  while (IsUnderWay() && !needCanceled_) {
    if (status_ == Status::Paused) {
      co_yield Wait::NextFrame();
    } else if (work.MoveNext()) {
      co_yield work.Current();
    } else {
      status_ = Status::Finished;
    }
  }

  if (IsUnderWay()) {
    status_ = Status::Cancelled;
    OnCanceled();
  } else {
    OnFinished();
  }
}

}  // namespace dl
