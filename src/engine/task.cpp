/*
 * Completes tasks and runs their waiters on the spot, and queues what has to wait in one shared
 * State: running delays, dropped tasks and failures nobody looked at. SettleTasks works through
 * these in a fixed order. Due delays come first, then dropped tasks, and failures last, so that
 * what the earlier steps bring about is still handled in the same call.
 */
#include "engine/task.h"

#include <algorithm>

#include "engine/frame.h"
#include "engine/immortal.h"

namespace dl {
namespace {

struct PendingDelay {
  double due;
  std::int64_t frameBegun;
  CompletionSource<> source;
};

struct State {
  std::vector<PendingDelay> delays;  ///< Soonest first.
  std::vector<std::shared_ptr<detail::TaskStateBase>> dropped;
  std::vector<std::exception_ptr> unseenFailures;
};

bool IsDrop(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const TaskDroppedException&) {
    return true;
  } catch (...) {
    return false;
  }
}

void CompleteDueDelays(std::vector<PendingDelay>& delays) {
  // A delay begun in this frame sorts behind every older one that is due.
  while (!delays.empty() && Frame::HasReached(delays.front().due) &&
         delays.front().frameBegun < Frame::Count()) {
    // The copy keeps the producer alive once the entry is erased. Both steps come before
    // SetResult, because waiters run inside that call and may start a new delay, which inserts
    // into this same vector.
    const CompletionSource<> source = delays.front().source;
    delays.erase(delays.begin());
    source.SetResult();
  }
}

}  // namespace

namespace detail {

TaskStateBase::~TaskStateBase() {
  if (failure && !failureSeen && !IsDrop(failure)) {
    Immortal<State>().unseenFailures.push_back(failure);
  }
}

void TaskStateBase::AddWaiter(std::coroutine_handle<> coroutine, Life owner) {
  waiters_.emplace_back(coroutine, owner);
}

void TaskStateBase::Finish() {
  // Set before any waiter runs, since a resumed waiter fetches its result at once and
  // RethrowFailure throws while this is false.
  done = true;
  for (const auto& [coroutine, owner] : std::exchange(waiters_, {})) {
    if (owner.HasEnded()) {
      // Destroying the coroutine also destroys its promise, which hands its own unfinished task to
      // Drop, so the end passes on to whoever awaits that one.
      coroutine.destroy();
    } else {
      coroutine.resume();
    }
  }
}

void TaskStateBase::RethrowFailure() {
  if (!done) throw Exception("the task has not completed yet");
  // Marked before the rethrow, so that the destructor does not queue for the log a failure that
  // has reached a caller.
  failureSeen = true;
  if (failure) std::rethrow_exception(failure);
}

void Drop(std::shared_ptr<TaskStateBase> state) {
  if (!state->done) Immortal<State>().dropped.push_back(std::move(state));
}

}  // namespace detail

Task<> Delay(float seconds) {
  auto& delays = Immortal<State>().delays;
  const double due = Frame::Time() + std::max(seconds, 0.0F);
  // The upper bound puts a delay behind those due at the same time, so equal delays complete in
  // the order they were begun.
  const auto place = std::ranges::upper_bound(delays, due, {}, &PendingDelay::due);
  return delays.insert(place, {due, Frame::Count(), {}})->source.GetTask();
}

Task<> NextFrame() {
  return Delay(0);
}

void SettleTasks() {
  State& state = Immortal<State>();
  CompleteDueDelays(state.delays);
  // Finishing a dropped task can drop others that awaited it, so this repeats until a round adds
  // none.
  while (!state.dropped.empty()) {
    for (const auto& task : std::exchange(state.dropped, {})) {
      task->failure = std::make_exception_ptr(TaskDroppedException());
      task->Finish();
    }
  }
  for (const auto& failure : std::exchange(state.unseenFailures, {})) ReportFailure(failure);
}

}  // namespace dl
