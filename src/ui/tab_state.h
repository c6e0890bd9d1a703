/// The lobby's tabs. A page that leads back to the lobby passes one as the parameter.
#pragma once

namespace dl {

enum class BTabState {
  ROLE = 0,
  GAME = 1,
  REWARD = 2,
  NULL_ = 20,  ///< No tab has been chosen yet.
};

}  // namespace dl
