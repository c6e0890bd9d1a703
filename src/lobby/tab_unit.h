/// What the lobby knows of each of its three tabs. A unit is the root of a template in "Unit/",
/// 750 wide and as high as the room between the bars: `anchor="fill-y" size="750 0"`.
#pragma once

#include <functional>

#include "engine/component.h"

namespace dl {

class TabUnit : public Component {
 public:
  /// Brings the tab up to date. The lobby calls it each time the player comes to the tab.
  virtual void RefreshUnit() = 0;

  /// Set by the lobby, to bring its header up to date. A unit calls it after reloading the player's
  /// data itself, since only a change list is announced.
  std::function<void()> delegateUpdateRole;
};

}  // namespace dl
