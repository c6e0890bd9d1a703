/// The running processes. Adding one starts it; they move on only when somebody calls `Update`,
/// which the game itself does not.
#pragma once

#include <memory>
#include <vector>

#include "foundation/process/process.h"
#include "foundation/single.h"

namespace dl {

class GameProcess;

class ProcessManager : public Single<ProcessManager> {
 public:
  /// Does nothing for a process that is listed already.
  void Add(const std::shared_ptr<IProcess>& process);
  void AddWithoutCheck(const std::shared_ptr<IProcess>& process);

  /// Removing a process ends it, but does not start its successor.
  void Remove(IProcess& process);
  void Remove(int processId);

  /// Null when no listed process has that id.
  std::shared_ptr<GameProcess> TryFindFirst(int processId) const;

  void Update();

  float Speed = 1;  ///< Scales the frame time that the processes are given.

 private:
  using List = std::vector<std::shared_ptr<IProcess>>;

  List::iterator Find(const IProcess& process);

  List processes_;
};

}  // namespace dl
