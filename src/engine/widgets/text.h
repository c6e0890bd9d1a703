/// A text that keeps within its rectangle: it wraps between words if allowed, then shrinks, then
/// breaks words, and only as a last resort ends in an ellipsis. A side of length 0 sets no limit.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/text_layout.h"
#include "engine/widgets/graphic.h"

namespace dl {

BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)
BOOST_DEFINE_ENUM_CLASS(TextFit, None, Width, Height)

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  /// Shows a number in plain decimal.
  void SetNumber(long long number) { SetText(std::to_string(number)); }

  /// What the player reads: the text without its markup.
  std::string PlainText() const;

  /// A font family to try before the game's own.
  void SetFont(std::string family);
  float FontSize() const { return fontSize_; }
  /// The room that the text wants at its full font size, wrapped to the present width if it wraps.
  Vec2 PreferredSize() const;
  float PreferredHeight() const { return PreferredSize().y; }
  /// Whether some of it is lost even at the smallest font size.
  bool IsClipped() const { return Layout().IsEllipsized(); }

  /// For input fields: the text keeps its size and runs over the edge; and places in the object's
  /// space, by byte offset.
  void LetOverflow() { overflows_ = true; }
  Rect CaretAt(std::size_t index) const;
  std::size_t IndexAt(Vec2 point) const;

  void LayOut() override;
  void Paint(Painter& painter) const override;

 private:
  /// What a layout was made for, besides the text.
  struct Conditions {
    Vec2 room;
    Color bakedColor;
    bool operator==(const Conditions&) const = default;
  };

  Conditions ConditionsIn(Vec2 size) const;
  TextSpec MakeSpec(const Conditions& conditions) const;
  const TextLayout& Layout() const;
  const TextLayout& LayoutIn(Vec2 size) const;
  /// Where the layout's origin lies in the rectangle.
  Vec2 OriginIn(const Rect& rect) const;

  std::string text_;
  std::string font_;
  float fontSize_ = 30;
  float minFontSize_ = 20;
  Align align_ = Align::Center;
  VerticalAlign valign_ = VerticalAlign::Middle;
  bool wrap_ = false;
  bool markup_ = false;  ///< Allows <color=#RRGGBB>…</color>. Never for what players type.
  TextFit fit_ = TextFit::None;  ///< The side of the object that follows the text.
  bool overflows_ = false;

  mutable std::shared_ptr<const TextLayout> layout_;
  mutable Conditions layoutConditions_;

  DL_COMPONENT(Text, Graphic, text_, fontSize_, minFontSize_, align_, valign_, wrap_, markup_, fit_)
};

}  // namespace dl
