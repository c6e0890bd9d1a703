/*
 * Runs coroutines in steps across frames. `RunRoutine` takes a routine to its first yield at once,
 * `StepRoutines` resumes those whose wait is over, and `SweepRoutines` frees the ended ones.
 * Stopping just clears the shared `running` flag, so a routine can stop itself without being
 * destroyed while it executes.
 */
#include "engine/routine.h"

#include <vector>

#include "engine/frame.h"
#include "engine/immortal.h"

namespace dl {

struct RoutineRun {
  const Component* host;  ///< Only compared, never followed.
  std::string name;
  Routine routine;
  bool running = true;
  std::int64_t frameYielded = 0;
  double due = 0;
};

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<RoutineRun>> runs;
};

bool IsDue(const RoutineRun& run) {
  // At most one resume per frame, even for a wait of 0 seconds. The condition below is asked once
  // the time has passed, so both must hold.
  if (run.frameYielded == Frame::Count() || !Frame::HasReached(run.due)) return false;
  const auto& until = run.routine.Current().until;
  return !until || until();
}

void Advance(RoutineRun& run) {
  if (!run.routine.MoveNext()) {
    run.running = false;
    return;
  }
  run.frameYielded = Frame::Count();
  // The wait counts from this resume: 0.5 seconds yielded at time 10 is due at 10.5.
  run.due = Frame::Time() + run.routine.Current().seconds;
}

/// A routine that throws is reported and ends.
template <class Step>
void StepOrFail(RoutineRun& run, Step step) {
  try {
    step();
  } catch (...) {
    run.running = false;
    ReportFailure(std::current_exception());
  }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->running;
}

// Code already executing carries on to its next yield, and is not resumed after that.
void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->running = false;
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

bool Routine::MoveNext() {
  if (!coroutine_ || coroutine_.done()) return false;
  coroutine_.resume();
  // An exception inside the coroutine is kept in its promise, and is thrown on here for
  // `StepOrFail` to report.
  if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
  return !coroutine_.done();
}

RoutineHandle RunRoutine(const Component& host, std::string name, Routine routine) {
  const auto run =
      std::make_shared<RoutineRun>(RoutineRun{&host, std::move(name), std::move(routine)});
  // Listed before the first step, so that a `StopRoutines` call within that step finds it.
  Immortal<Scheduler>().runs.push_back(run);
  StepOrFail(*run, [&] { Advance(*run); });
  return RoutineHandle(run);
}

void StopRoutines(const Component& host, const std::string& name) {
  for (const auto& run : Immortal<Scheduler>().runs) {
    if (run->host == &host && run->name == name) run->running = false;
  }
}

void StopRoutines(const Component& host) {
  for (const auto& run : Immortal<Scheduler>().runs) {
    if (run->host == &host) run->running = false;
  }
}

void StepRoutines() {
  const auto& runs = Immortal<Scheduler>().runs;
  // NOLINTNEXTLINE(modernize-loop-convert): a step may start more routines.
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
    // Refers to the run itself, not to the list's element, so it stays valid when a new routine
    // makes the list grow.
    RoutineRun& run = *runs[i];
    StepOrFail(run, [&] {
      if (run.running && IsDue(run)) Advance(run);
    });
  }
}

void SweepRoutines() {
  auto& runs = Immortal<Scheduler>().runs;
  // Freeing a routine runs its locals' destructors, which must find the list in order.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  for (const auto& run : runs) {
    if (!run->running) ended.push_back(run);
  }
  // `ended` still holds these runs, so their destructors wait until the function returns, when the
  // list is whole again.
  std::erase_if(runs, [](const auto& run) { return !run->running; });
}

}  // namespace dl
