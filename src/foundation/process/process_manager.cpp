/*
 * Keeps a list of started processes and advances them on each `Update`. A finished process leaves
 * through `Remove`, and its successor enters through `Add`. Callbacks may change the list in the
 * middle of a pass, so the loops that run them walk a copy, which also keeps the processes alive.
 */
#include "foundation/process/process_manager.h"

#include <algorithm>

#include "engine/frame.h"
#include "foundation/argument_exceptions.h"
#include "foundation/process/game_process.h"

namespace dl {

void ProcessManager::Add(const std::shared_ptr<IProcess>& process) {
  if (std::ranges::find(processes_, process) == processes_.end()) AddWithoutCheck(process);
}

void ProcessManager::AddWithoutCheck(const std::shared_ptr<IProcess>& process) {
  if (!process) throw ArgumentNullException("process");
  // Started before it is listed, so `Remove` and `TryFindFirst` do not see it during its own
  // start, and one whose start throws is never listed.
  process->Start();
  processes_.push_back(process);
}

void ProcessManager::Remove(IProcess& process) {
  const auto listed = Find(process);
  if (listed == processes_.end()) return;
  // Off the list first, so that its last callback may remove it again, or add it anew.
  const std::shared_ptr<IProcess> ending = *listed;
  processes_.erase(listed);
  ending->End();
}

void ProcessManager::Remove(int processId) {
  for (const auto& process : List(processes_)) {
    const auto* const candidate = dynamic_cast<const GameProcess*>(process.get());
    // There is no early exit, because several processes may share an id and all of them go.
    if (candidate && candidate->ID == processId) Remove(*process);
  }
}

std::shared_ptr<GameProcess> ProcessManager::TryFindFirst(int processId) const {
  for (const auto& process : processes_) {
    auto candidate = std::dynamic_pointer_cast<GameProcess>(process);
    if (candidate && candidate->ID == processId) return candidate;
  }
  return nullptr;
}

void ProcessManager::Update() {
  for (const auto& process : List(processes_)) {
    // A callback earlier in this pass may have removed this process; it must not be ticked or
    // ended again.
    if (Find(*process) == processes_.end()) continue;
    if (process->IsFinished()) {
      Remove(*process);
      // The successor is not in the copy being walked, so its first tick comes with the next
      // `Update`.
      if (const auto next = GameProcess::SuccessorOf(*process)) Add(next);
    } else {
      process->Update(Frame::DeltaTime() * Speed);
    }
  }
}

ProcessManager::List::iterator ProcessManager::Find(const IProcess& process) {
  return std::ranges::find(processes_, &process, &std::shared_ptr<IProcess>::get);
}

}  // namespace dl
