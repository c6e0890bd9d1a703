/// The smallest use of a `UILoopList`: a thousand numbers, and a log line for each click. It goes
/// on the list's own object. No page has one.
#pragma once

#include "engine/component.h"

namespace dl {

class UILoopListEzample : public Component {
 protected:
  void Start() override;

  DL_COMPONENT(UILoopListEzample, Component)
};

}  // namespace dl
