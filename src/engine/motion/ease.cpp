/*
 * Turns a share of time into a share of change with one formula per curve, each going from 0 to 1.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace dl {

float EasedShare(Ease ease, float time) {
  constexpr float kOvershoot = 1.7F;
  const float left = 1 - time;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutSine:
      return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack:
      // At time 0.5 this is 1 - 0.25 * (0.5 - 0.85) = 1.0875, already past the goal; at 1, `left`
      // is 0 and the result exactly 1.
      return 1 - left * left * (left - kOvershoot * time);
  }
  return time;
}

}  // namespace dl
