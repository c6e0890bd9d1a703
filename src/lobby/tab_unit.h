/// What the lobby knows of each of its three tabs. A unit is the root of a template in "Unit/",
/// 750 wide and as high as the room between the bars: `anchor="fill-y" size="750 0"`.
#pragma once

#include "engine/component.h"

namespace dl {

class TabUnit : public Component {
 public:
  /// Brings the tab up to date. The lobby calls it each time the player comes to the tab.
  virtual void RefreshUnit() = 0;
};

}  // namespace dl
