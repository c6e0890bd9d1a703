/// Asynchronous operations on the main thread.
///
/// A `Task` starts at once, may be awaited later (or never, or twice) and carries its exception to
/// whoever awaits it. Waiters go on the moment it completes, before the completing call returns. A
/// failure that nobody looked at is logged at the end of the frame in which its task is let go.
///
/// A coroutine that is a method of a `Referable`, such as a component, belongs to it: once the
/// owner is gone the coroutine is dropped instead of resumed. Take arguments by value, since a
/// reference does not survive the first `co_await`, and never write a coroutine as a capturing
/// lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/exception.h"
#include "engine/ref.h"

namespace dl {

/// What awaiting a task throws when that task will never complete, because its owner or its
/// completion source is gone. It unwinds the waiter and is never logged.
class TaskDroppedException : public Exception {
 public:
  TaskDroppedException() : Exception("the awaited task was dropped") {}
};

template <class T = void>
class Task;

namespace detail {

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase();

  void AddWaiter(std::coroutine_handle<> coroutine, Life owner);
  /// Marks the task done and resumes its waiters. The caller keeps the state alive meanwhile.
  void Finish();
  void RethrowFailure();

  bool done = false;
  bool failureSeen = false;
  std::exception_ptr failure;

 private:
  std::vector<std::pair<std::coroutine_handle<>, Life>> waiters_;
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

/// Ends an unfinished task with `TaskDroppedException`. That waits for the end of the frame,
/// because the callers are destructors.
void Drop(std::shared_ptr<TaskStateBase> state);

template <class T>
struct PromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  template <class U = T>
  void return_value(U&& value) {
    state->value.emplace(std::forward<U>(value));
  }
};
template <>
struct PromiseBase<void> {
  std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();

  void return_void() {}
};

template <class T>
struct Promise : PromiseBase<T> {
  /// Frees the coroutine before its waiters run, so that they see its locals already released.
  struct FinalAwaiter : std::suspend_always {
    void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
      const auto finished = std::move(coroutine.promise().state);
      coroutine.destroy();
      finished->Finish();
    }
  };

  Promise() = default;
  template <class... Args>
  explicit Promise(const Referable& self, const Args&...) : owner(self.GetLife()) {}
  ~Promise() {
    if (this->state) Drop(std::move(this->state));
  }

  Task<T> get_return_object() { return Task<T>(this->state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { this->state->failure = std::current_exception(); }

  Life owner;
};

}  // namespace detail

template <class T>
class Task {
 public:
  using promise_type = detail::Promise<T>;

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  /// Whether it has ended, with a result or with a failure.
  bool IsDone() const { return state_->done; }
  bool HasFailed() const { return state_->done && state_->failure; }

  /// The result of a task that is done; throws its failure.
  T Result() const {
    state_->RethrowFailure();
    if constexpr (std::is_void_v<T>) {
      return;
    } else if constexpr (std::is_copy_constructible_v<T>) {
      return *state_->value;
    } else {
      return std::move(*state_->value);
    }
  }

  /// Keeps a failure out of the log even if nobody comes to await it.
  void IgnoreFailure() const { state_->failureSeen = true; }

  bool await_ready() const { return IsDone(); }
  template <class U>
  void await_suspend(std::coroutine_handle<detail::Promise<U>> waiter) const {
    state_->AddWaiter(waiter, waiter.promise().owner);
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

/// The producing end of a task that is completed by a callback. Copies share one task; the first
/// outcome counts and later ones are ignored. When the last copy goes, an open task is dropped.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(producer_->state); }
  bool IsDone() const { return producer_->state->done; }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (IsDone()) return;
    const auto state = producer_->state;
    if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
    state->Finish();
  }

  void SetException(std::exception_ptr failure) const {
    if (IsDone()) return;
    const auto state = producer_->state;
    state->failure = std::move(failure);
    state->Finish();
  }
  template <std::derived_from<std::exception> Failure>
  void SetException(const Failure& failure) const {
    SetException(std::make_exception_ptr(failure));
  }

 private:
  struct Producer {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    ~Producer() { detail::Drop(std::move(state)); }
  };

  std::shared_ptr<Producer> producer_ = std::make_shared<Producer>();
};

/// Completes after that much game time, and never within the current frame.
Task<> Delay(float seconds);
Task<> NextFrame();

/// Completes the delays that are due, ends dropped tasks and logs unseen failures. The frame loop
/// calls it.
void SettleTasks();

}  // namespace dl
