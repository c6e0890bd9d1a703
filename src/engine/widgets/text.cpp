/*
 * Builds a layout of the text on demand and keeps it, so that fitting, caret lookup and painting
 * can share it. The kept layout holds for one text and font and for the Conditions it was made
 * under: the setters drop it, and LayoutIn replaces it when the room or the baked colour differs.
 * Const methods can therefore rebuild it, and a reference to it may not outlast the next rebuild.
 */
#include "engine/widgets/text.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/scene_object.h"
#include "engine/utf8.h"

namespace dl {
namespace {

constexpr float kShrinkStep = 2;
/// A line that mixes scripts comes out a little higher than the others.
constexpr float kTolerance = 1.5F;

/// Moves the colour tags out of the text into spans. Anything else that looks like a tag stays.
void ReadMarkup(TextSpec& spec, Color base) {
  constexpr std::string_view kOpen = "<color=#";
  constexpr std::string_view kClose = "</color>";
  const std::string source = std::exchange(spec.text, {});
  // Spans cover the text without gaps: "a<color=#FF0000>b</color>c" becomes "abc" with the base
  // colour on 0 to 1, red on 1 to 2 and the base again on 2 to 3. Tags do not nest, since a
  // closing one returns to the base.
  spec.spans.push_back({.color = base});
  const auto switchTo = [&spec](Color color) {
    spec.spans.back().end = spec.text.size();
    spec.spans.push_back({.begin = spec.text.size(), .color = color});
  };
  for (std::string_view rest = source; !rest.empty();) {
    const std::size_t tagEnd = rest.starts_with(kOpen) ? rest.find('>') : std::string_view::npos;
    const auto color = tagEnd == std::string_view::npos
                           ? std::nullopt
                           : Color::FromHex(rest.substr(kOpen.size(), tagEnd - kOpen.size()));
    if (color) {
      switchTo(*color);
      rest.remove_prefix(tagEnd + 1);
    } else if (rest.starts_with(kClose)) {
      switchTo(base);
      rest.remove_prefix(kClose.size());
    } else {
      spec.text += rest.front();
      rest.remove_prefix(1);
    }
  }
  spec.spans.back().end = spec.text.size();
}

bool Fits(Vec2 size, Vec2 room) {
  return (room.x <= 0 || size.x <= room.x + kTolerance) &&
         (room.y <= 0 || size.y <= room.y + kTolerance);
}

}  // namespace

void Text::SetText(std::string text) {
  if (Scene::Change(text_, std::move(text))) layout_.reset();
}

void Text::SetFont(std::string family) {
  if (Scene::Change(font_, std::move(family))) layout_.reset();
}

std::string Text::PlainText() const {
  return MakeSpec({}).text;
}

Vec2 Text::PreferredSize() const {
  // A separate layout, made without LayoutIn's shrinking, leaves the kept one alone.
  return TextLayout(MakeSpec(ConditionsIn(Object().Size()))).Size();
}

Rect Text::CaretAt(std::size_t index) const {
  const Rect caret = Layout().CaretAt(index);
  return {caret.min + OriginIn(Object().LocalRect()), caret.size};
}

std::size_t Text::IndexAt(Vec2 point) const {
  return Layout().IndexAt(point - OriginIn(Object().LocalRect()));
}

void Text::LayOut() {
  if (fit_ == TextFit::None) return;
  Vec2 size = Object().SizeDelta();
  if (fit_ == TextFit::Width) {
    size.x = Layout().Size().x;
  } else {
    size.y = Layout().Size().y;
  }
  Object().SetSizeDelta(size);
}

void Text::Paint(Painter& painter) const {
  if (text_.empty()) return;
  // This call must come first, as it makes layout_ match the rectangle before Draw gets it.
  const Rect ink = LayoutIn(painter.rect.size).InkRect();
  // Plain text is rasterised white and tinted, so that its colour can change for free.
  const Color tint = markup_ ? kWhite.WithAlpha(Alpha()) : GetColor();
  painter.Draw(layout_, {ink.min + OriginIn(painter.rect), ink.size}, tint);
}

// Markup bakes its base colour in at full alpha and leaves the alpha to the tint, so a fade needs
// no new layout, while another base colour does.
Text::Conditions Text::ConditionsIn(Vec2 size) const {
  // One line is never too high: its box is taller than its letters.
  return {
      .room = {fit_ == TextFit::Width ? 0 : size.x, fit_ == TextFit::Height || !wrap_ ? 0 : size.y},
      .bakedColor = markup_ ? GetColor().WithAlpha(1) : kWhite};
}

TextSpec Text::MakeSpec(const Conditions& conditions) const {
  TextSpec spec{.text = Utf8::Repaired(text_),
                .font = font_,
                .fontSize = fontSize_,
                .align = align_,
                .wrapWidth = wrap_ ? conditions.room.x : 0};
  if (markup_) ReadMarkup(spec, conditions.bakedColor);
  return spec;
}

const TextLayout& Text::Layout() const {
  return LayoutIn(Object().Size());
}

const TextLayout& Text::LayoutIn(Vec2 size) const {
  const Conditions conditions = ConditionsIn(size);
  if (layout_ && layoutConditions_ == conditions) return *layout_;
  layoutConditions_ = conditions;

  TextSpec spec = MakeSpec(conditions);
  // A word is broken in two only once the text can shrink no more.
  spec.breakWords = overflows_ || spec.fontSize <= minFontSize_;
  layout_ = std::make_shared<TextLayout>(spec);
  // Tries one remedy a pass, the mildest first: from size 30 with a minimum of 20 the font goes
  // through 28, 26, 24, 22 and 20, then words may break, then the limit is set. Setting the limit
  // ends the loop, whether the text fits or not.
  while (!overflows_ && !Fits(layout_->Size(), conditions.room) && spec.limit == Vec2{}) {
    if (spec.fontSize > minFontSize_) {
      spec.fontSize = std::max(spec.fontSize - kShrinkStep, minFontSize_);
    } else if (!spec.breakWords) {
      spec.breakWords = true;
    } else {
      spec.limit = conditions.room;
    }
    layout_ = std::make_shared<TextLayout>(spec);
  }
  return *layout_;
}

Vec2 Text::OriginIn(const Rect& rect) const {
  // Both alignments count halves of the spare room.
  const Vec2 spare = rect.size - LayoutIn(rect.size).Size();
  // Middle is 1, so 40 spare units put the origin 20 below the top. An overflowing text has
  // negative spare room and, if in the middle, hangs out equally on both sides.
  return {rect.min.x + spare.x * static_cast<float>(align_) / 2,
          rect.Max().y - spare.y * static_cast<float>(valign_) / 2};
}

}  // namespace dl
