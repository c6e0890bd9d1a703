/// Blocks input for as long as it lives, however the task or routine that holds it ends:
///
///     const ScopedBlock block;
///     co_await refresh();
#pragma once

#include <memory>

namespace dl {

/// Guards may overlap; the last one to go lowers the blocker. `UIEngine::CloseBlock` still lowers
/// it at once, and the guards that were alive then no longer count.
class ScopedBlock {
 public:
  ScopedBlock();
  ScopedBlock(const ScopedBlock&) = delete;
  ScopedBlock& operator=(const ScopedBlock&) = delete;
  ~ScopedBlock();

 private:
  std::shared_ptr<void> hold_;
};

}  // namespace dl
