/// One rewarded ad in the queue, whichever provider it came from.
#pragma once

#include "engine/ref.h"
#include "engine/task.h"

namespace dl {

class AD : public Referable {
 public:
  /// Fails when there is no ad to be had.
  virtual Task<> LoadAsync() = 0;
  /// True when it was watched to the end; false when it was closed early or did not appear.
  virtual Task<bool> PlayAdAsync() = 0;
  virtual void Dispose() = 0;
  virtual bool IsReady() const = 0;
};

}  // namespace dl
