/*
 * Runs a process through its callbacks and ticks a list of sub-processes beside it. `Update` and
 * `IsFinished` both pass the sub-processes to `RetireIfFinished`, which ends a finished one and
 * lists its successor, so merely asking whether the process is finished can change its state.
 */
#include "foundation/process/game_process.h"

#include <algorithm>

#include "foundation/argument_exceptions.h"

namespace dl {

// The loops walk a copy of the sub-processes, because their callbacks may add more.

void GameProcess::Start() {
  elapsed_ = 0;
  if (onStart) onStart(Data);
  for (const auto& sub : std::vector(concurrent_)) sub->Start();
}

void GameProcess::Update(float deltaTime) {
  elapsed_ += deltaTime;
  if (onUpdate) onUpdate(deltaTime);
  for (const auto& sub : std::vector(concurrent_)) {
    if (!RetireIfFinished(sub)) sub->Update(deltaTime);
  }
}

void GameProcess::End() {
  if (onFinished) onFinished(Data);
}

bool GameProcess::IsFinished() {
  const bool ownTestPasses = !isFinished || isFinished(Data);
  for (const auto& sub : std::vector(concurrent_)) RetireIfFinished(sub);
  // The elapsed time must exceed a positive timeout: with 2, exactly 2 seconds is not enough. The
  // default is negative and so sets no minimum.
  return ownTestPasses && concurrent_.empty() && (timeout_ <= 0 || elapsed_ > timeout_);
}

void GameProcess::AddConcurrencyProcess(std::shared_ptr<IProcess> proc) {
  if (!proc) throw ArgumentNullException("proc");
  concurrent_.push_back(std::move(proc));
}

GameProcess& GameProcess::LastProcess() {
  GameProcess* last = this;
  while (last->nextProcess_) last = last->nextProcess_.get();
  return *last;
}

std::shared_ptr<IProcess> GameProcess::SuccessorOf(const IProcess& process) {
  const auto* const chained = dynamic_cast<const GameProcess*>(&process);
  return chained ? chained->nextProcess_ : nullptr;
}

bool GameProcess::RetireIfFinished(const std::shared_ptr<IProcess>& sub) {
  if (!sub->IsFinished()) return false;
  // The caller walks a copy, so an earlier callback may have retired this one already. It must not
  // be ended twice, and true keeps `Update` from ticking it.
  if (std::erase(concurrent_, sub) == 0) return true;
  sub->End();

  const auto next = SuccessorOf(*sub);
  if (next && std::ranges::find(concurrent_, next) == concurrent_.end()) {
    next->Start();
    concurrent_.push_back(next);
  }
  return true;
}

}  // namespace dl
