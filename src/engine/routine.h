/// Procedures that the frame loop steps: each `co_yield` says what to wait for before going on.
///
///     Routine Page::blink() {
///       for (;;) {
///         lamp->SetActive(!lamp->ActiveSelf());
///         co_yield Wait::Seconds(0.5F);
///       }
///     }
///
/// A routine runs on a component (`Component::StartRoutine`) and, unlike a `Task`, stops when that
/// component's object is deactivated.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/task.h"

namespace dl {

class Component;
struct RoutineRun;

/// A started routine. It stays safe to use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run_;
};

/// What a routine waits for. Whatever it is, the wait lasts at least until the next frame.
struct Wait {
  static Wait NextFrame() { return {}; }
  static Wait Seconds(float seconds) { return {.seconds = seconds}; }
  static Wait Until(std::function<bool()> condition) { return {.until = std::move(condition)}; }
  static Wait For(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
  }
  template <class T>
  static Wait For(Task<T> task) {
    return Until([task] { return task.IsDone(); });
  }

  float seconds = 0;
  std::function<bool()> until;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait wait) {
      current = std::move(wait);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    /// A routine waits with `co_yield`, never with `co_await`.
    template <class T>
    void await_transform(T&&) = delete;

    Wait current;
    std::exception_ptr failure;
  };

  /// A routine with no steps.
  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine();

  /// Runs up to the next `co_yield`; false once the routine has ended. Throws what it throws.
  bool MoveNext();
  /// What the last step yielded.
  const Wait& Current() const { return coroutine_.promise().current; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle coroutine) : coroutine_(coroutine) {}

  Handle coroutine_;
};

// The scheduler behind `Component`'s routine methods and the frame loop.

RoutineHandle RunRoutine(const Component& host, std::string name, Routine routine);
/// Stops the host's routines of that name.
void StopRoutines(const Component& host, const std::string& name);
void StopRoutines(const Component& host);
void StepRoutines();
/// Frees the routines that have stopped, while their hosts' memory is still there.
void SweepRoutines();

}  // namespace dl
