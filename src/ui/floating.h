/// An overlay outside the page stack: made once, and after that only shown and hidden.
#pragma once

#include "ui/view.h"

namespace dl {

class Floating : public View {
 public:
  /// Says that the template swallows every touch. While it is shown the back key is ignored too.
  bool blocksInput = false;

  DL_COMPONENT(Floating, View, blocksInput)
};

}  // namespace dl
