/// The data folder and the manual clock of one off-screen run.
#pragma once

#include <string>

namespace dl::drive {

/// A run in the same folder takes the clock up where the last one left it. With no folder given, a
/// temporary one keeps the player's own account safe.
class Sandbox {
 public:
  explicit Sandbox(std::string folder = {});
  ~Sandbox();

 private:
  bool temporary_;
};

}  // namespace dl::drive
