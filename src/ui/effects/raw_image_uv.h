/// Scrolls the picture of a raw image without end.
#pragma once

#include "engine/widgets/raw_image.h"

namespace dl {

class RawImageUV : public Component {
 public:
  OptionalRef<RawImage> target;  ///< By default the one on this object.
  float SpeedX = 0;              ///< Pictures a second.
  float SpeedY = 0;
  float UV_W = 0;  ///< How many pictures fit across; 0 shows them at their natural size.
  float UV_H = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  float ox = 0;
  float oy = 0;
  float wc = 0;
  float hc = 0;

  DL_COMPONENT(RawImageUV, Component, target, SpeedX, SpeedY, UV_W, UV_H)
};

}  // namespace dl
