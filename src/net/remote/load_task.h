/// What the loaders on the task pool share: a path, and whom to hand the result.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "foundation/tasks/coroutine_task.h"

namespace dl {

template <class Loaded>
class LoadTask : public CoroutineTask {
 public:
  /// It is called frames later, so what it captures must be a `Ref`.
  using Callback = std::function<void(const Loaded&)>;

  LoadTask(std::string path, Callback complete)
      : path_(std::move(path)), complete_(std::move(complete)) {}

  void OnFinished() override {}
  void OnCanceled() override {}

 protected:
  const std::string& Path() const { return path_; }
  void Complete(const Loaded& loaded) const {
    if (complete_) complete_(loaded);
  }

 private:
  std::string path_;
  Callback complete_;
};

}  // namespace dl
