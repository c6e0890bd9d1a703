/// How a change is spread over its time.
#pragma once

#include <boost/describe/enum.hpp>

namespace dl {

enum class Ease {
  Linear,
  InQuad,     ///< Starts slowly.
  OutQuad,    ///< Ends slowly.
  InOutSine,  ///< Both; for what swings back and forth.
  OutBack,    ///< Overshoots a little and settles.
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutSine, OutBack)

/// The share of the change that is made after this share of the time. Both run from 0 to 1.
float EasedShare(Ease ease, float time);

}  // namespace dl
