#include "foundation/tasks/coroutine_pool.h"

#include <deque>

#include "engine/immortal.h"
#include "foundation/argument_exceptions.h"

namespace dl {
namespace {

struct Pool {
  Ref<Component> behaviour;
  std::deque<std::shared_ptr<CoroutineTask>> waitingQueue;
  int inUseCoroutines = 0;
};

/// Counts a worker for as long as its routine exists, however that ends.
struct WorkerSeat {
  WorkerSeat() { ++Immortal<Pool>().inUseCoroutines; }
  ~WorkerSeat() { --Immortal<Pool>().inUseCoroutines; }
};

/// A task that throws is reported and counts as ended, so that its worker goes on.
bool Step(Routine& run) {
  bool goesOn = false;
  Guarded([&] { goesOn = run.MoveNext(); });
  return goesOn;
}

Routine Work() {
  const WorkerSeat seat;
  auto& queue = Immortal<Pool>().waitingQueue;
  while (!queue.empty()) {
    const std::shared_ptr<CoroutineTask> task = std::move(queue.front());
    queue.pop_front();
    for (Routine run = task->Drive(); Step(run);) co_yield run.Current();
  }
}

}  // namespace

void CoroutinePool::Init(Component& host) {
  Pool& pool = Immortal<Pool>();
  pool.behaviour = host;
  pool.waitingQueue.clear();
}

void CoroutinePool::AddTask(std::shared_ptr<CoroutineTask> task) {
  if (!task) throw ArgumentNullException("task");
  Pool& pool = Immortal<Pool>();
  pool.waitingQueue.push_back(std::move(task));
  if (pool.inUseCoroutines < MaxCoroutines) pool.behaviour->StartRoutine(Work());
}

}  // namespace dl
