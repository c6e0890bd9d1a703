/// A named animation, written in the resource "Clips/<name>.xml". docs/motion.md has the language.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/motion/ease.h"

namespace dl {

struct AnimationClip {
  enum class Property { Position, Scale, Rotation, Alpha, Color };
  BOOST_DESCRIBE_NESTED_ENUM(Property, Position, Scale, Rotation, Alpha, Color)

  using Value = std::variant<float, Vec2, Color>;

  struct Key {
    float time = 0;
    Value value;
    Ease ease = Ease::OutQuad;  ///< Of the way to this key from the one before.
  };

  struct Track {
    /// Before the first key and after the last, the value stands still.
    Value At(float time) const;

    std::string path;  ///< From the animated object; empty for that object itself.
    Property property = Property::Position;
    std::vector<Key> keys;
  };

  struct Cue {
    float time = 0;
    std::string call;  ///< A handler, written as in a template.
  };

  /// Read once and kept for the run. Throws when the clip is missing or has a fault.
  static const AnimationClip& Load(std::string_view name);

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> events;  ///< In order of time.
};

/// By its name.
void ParseValue(std::string_view text, const AnimationClip*& value);

}  // namespace dl
