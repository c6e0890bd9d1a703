/// A text shaped into lines, with font fallback and right-to-left runs. It never changes once made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/graphics/bitmap.h"

namespace dl {

BOOST_DEFINE_ENUM_CLASS(Align, Left, Center, Right)

struct TextSpec {
  /// Bytes `begin` up to `end` of the text, in a colour.
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color;
  };

  std::string text;  ///< Valid UTF-8.
  std::string font;  ///< A family to try before the game's own.
  float fontSize = 0;
  Align align = Align::Left;  ///< Of the lines among each other.
  float wrapWidth = 0;        ///< 0 breaks lines only where the text does.
  bool breakWords = true;     ///< Else a word longer than the width sticks out of it.
  Vec2 limit;                 ///< What passes it ends in an ellipsis; 0 is no limit.
  std::vector<Span> spans;    ///< The rest of the text is white.
};

/// Its space has the origin at the top-left corner of the lines' box, so y is negative inside it.
class TextLayout {
 public:
  static constexpr float kLineHeight = 1.3F;  ///< In font sizes, whichever fonts a line needs.

  explicit TextLayout(const TextSpec& spec);
  ~TextLayout();

  Vec2 Size() const;
  bool IsEllipsized() const;

  /// The caret's place before the byte `index`, as a rectangle with no width.
  Rect CaretAt(std::size_t index) const;
  std::size_t IndexAt(Vec2 point) const;

  /// For the renderer: a number that no other layout ever has, the area that has ink, and that area
  /// at `scale` pixels to the unit.
  std::uint64_t Id() const;
  Rect InkRect() const;
  Bitmap Rasterize(float scale) const;

 private:
  struct Shaped;
  std::unique_ptr<Shaped> shaped_;
};

/// The byte offsets between the characters of a text as a reader sees them, from 0 to its size. A
/// letter with its vowel signs, or an emoji of several code points, is one character.
std::vector<std::size_t> CharacterBoundaries(const std::string& text);

}  // namespace dl
