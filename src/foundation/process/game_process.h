/// A process made of callbacks. It can run others alongside itself and hand over to a successor.
#pragma once

#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "foundation/process/process.h"

namespace dl {

class GameProcess : public IProcess {
 public:
  using OnFinished = std::function<void(const std::any& data)>;

  /// `timeout` is the least running time in seconds, when it is positive.
  explicit GameProcess(float timeout = std::numeric_limits<float>::lowest()) : timeout_(timeout) {}

  void Start() override;
  void Update(float deltaTime) override;
  void End() override;
  /// Finished once its own test passes, every sub-process has ended and its least time has run.
  bool IsFinished() override;

  void AddConcurrencyProcess(std::shared_ptr<IProcess> proc);
  const std::vector<std::shared_ptr<IProcess>>& ConcurrencyProcesses() const { return concurrent_; }

  const std::shared_ptr<GameProcess>& NextProcess() const { return nextProcess_; }
  void SetNextProcess(std::shared_ptr<GameProcess> next) { nextProcess_ = std::move(next); }
  /// The end of the chain that starts here.
  GameProcess& LastProcess();

  /// The next process of a `GameProcess`; null for any other kind.
  static std::shared_ptr<IProcess> SuccessorOf(const IProcess& process);

  int ID = 0;
  std::any Data;
  OnFinished onStart;     ///< Given `Data`.
  OnFinished onUpdate;    ///< Given the tick's length as a float, once a tick.
  OnFinished onFinished;  ///< Given `Data`.
  std::function<bool(const std::any& data)> isFinished;  ///< With none, the test always passes.

 private:
  /// Ends a sub-process that has finished and starts its successor. Tells whether it had.
  bool RetireIfFinished(const std::shared_ptr<IProcess>& sub);

  std::vector<std::shared_ptr<IProcess>> concurrent_;
  std::shared_ptr<GameProcess> nextProcess_;
  float timeout_;
  float elapsed_ = 0;
};

}  // namespace dl
