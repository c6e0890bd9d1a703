/// The branch of the last login, and whether the login page should use it unasked.
#pragma once

#include <string>

#include "foundation/stuff_object.h"

namespace dl {

class AutoLoginManager : public StuffObject<AutoLoginManager> {
 public:
  /// Empty after a logout.
  const std::string& Branch() const { return branch_; }
  void SetBranch(std::string branch);

  /// Good for one login. The game itself only ever switches it off.
  bool Work() const { return work_; }
  void SetWork(bool work);

 protected:
  void Awake() override;

 private:
  std::string branch_;
  bool work_ = false;
};

}  // namespace dl
