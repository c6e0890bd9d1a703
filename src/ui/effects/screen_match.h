/// Keeps the whole design on the screen: beside a `CanvasScaler`, it makes that match the height of
/// a screen that is wider than the design, and the width of any other.
#pragma once

#include "engine/widgets/widget.h"

namespace dl {

class ScreenMatch : public Widget {
 public:
  /// A window can change its shape, so the choice is made anew with every layout.
  void LayOut() override;

 protected:
  void Start() override { LayOut(); }

  DL_COMPONENT(ScreenMatch, Widget, )
};

}  // namespace dl
