/// `TextLayout`, on Pango. One of its pixels is one canvas unit, and nothing is hinted, so a layout
/// holds at every scale.

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "engine/backend/cairo_canvas.h"
#include "engine/graphics/text_layout.h"

/// Fontconfig keeps its configuration behind offsets, which LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

namespace dl {
namespace {

constexpr const char* kFonts = "Quicksand, Noto Sans, Noto Sans Devanagari, Noto Naskh Arabic";
constexpr float kInkMargin = 2;

// Pango counts in whole steps of 1/1024 unit, so 1.5 becomes 1536.
int ToPango(float units) {
  return static_cast<int>(std::lround(units * PANGO_SCALE));
}

float FromPango(int length) {
  return static_cast<float>(length) / PANGO_SCALE;
}

// Made on the first call and kept until the program ends, as the layouts are made from it.
PangoContext* SharedContext() {
  static PangoContext* const context = [] {
    PangoContext* const made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* const options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    // Glyphs may start at fractions of a unit. Rounded positions would suit one scale and show as
    // uneven gaps at a larger one.
    pango_context_set_round_glyph_positions(made, FALSE);
    return made;
  }();
  return context;
}

void SetFont(PangoLayout* layout, const std::string& family, float size) {
  // The fixed list follows the wanted family, so characters that family lacks are looked for
  // there.
  const std::string families = family.empty() ? kFonts : family + ", " + kFonts;
  PangoFontDescription* const font = pango_font_description_new();
  pango_font_description_set_family(font, families.c_str());
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  // An absolute size is in Pango's units and not in points, so the screen's resolution does not
  // enter into it.
  pango_font_description_set_absolute_size(font, ToPango(size));
  // The layout keeps a copy, so the description can be freed here.
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

void SetAttributes(PangoLayout* layout, const TextSpec& spec) {
  PangoAttrList* const list = pango_attr_list_new();
  pango_attr_list_insert(
      list, pango_attr_line_height_new_absolute(ToPango(spec.fontSize * TextLayout::kLineHeight)));
  pango_attr_list_insert(list, pango_attr_insert_hyphens_new(FALSE));
  // Takes a share from 0 to 1: 1 gives 65535 and 0.5 gives 32767.
  const auto channel = [](float share) { return static_cast<guint16>(share * 0xFFFF); };
  for (const auto& [begin, end, color] : spec.spans) {
    PangoAttribute* const attribute =
        pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b));
    // Both are byte offsets into the UTF-8 text, the end exclusive. The list then owns the
    // attribute, so only the list is released below.
    attribute->start_index = begin;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
  }
  pango_layout_set_attributes(layout, list);
  pango_attr_list_unref(list);
}

}  // namespace

struct TextLayout::Shaped {
  /// From Pango's space, whose y points down, to the layout's.
  Rect ToRect(const PangoRectangle& area) const {
    // The box's upper left corner becomes the origin and y is turned round, so the text lies below
    // zero: a box 20 units high runs from y -20 to 0.
    return {{FromPango(area.x - box.x), -FromPango(area.y + area.height - box.y)},
            {FromPango(area.width), FromPango(area.height)}};
  }

  std::unique_ptr<PangoLayout, void (*)(gpointer)> layout{pango_layout_new(SharedContext()),
                                                          g_object_unref};
  // The logical extents in Pango's units. `ToRect` measures from their corner, so they must be
  // filled in before its first use.
  PangoRectangle box{};
  Rect ink;
  std::uint64_t id = 0;
};

TextLayout::TextLayout(const TextSpec& spec) : shaped_(std::make_unique<Shaped>()) {
  static std::uint64_t lastId = 0;
  // Ids start at 1 and are not reused, so a cached texture cannot be taken for another layout's.
  shaped_->id = ++lastId;

  PangoLayout* const layout = shaped_->layout.get();
  SetFont(layout, spec.font, spec.fontSize);
  SetAttributes(layout, spec);
  pango_layout_set_text(layout, spec.text.c_str(), -1);
  pango_layout_set_alignment(layout, static_cast<PangoAlignment>(spec.align));
  pango_layout_set_wrap(layout, spec.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  // The larger of the two is the line width: wrapping at 300 with a limit of 200 gives 300. Where
  // neither is positive, lines break only where the text itself does.
  const float width = std::max(spec.wrapWidth, spec.limit.x);
  if (width > 0) pango_layout_set_width(layout, ToPango(width));
  if (spec.limit.x > 0) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  // Pango heeds a height only while it ellipsizes, so this works together with a limit on x.
  if (spec.limit.y > 0) pango_layout_set_height(layout, ToPango(spec.limit.y));

  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, &shaped_->box);
  // Negative insets widen the ink, which leaves room for smoothed edge pixels.
  shaped_->ink = shaped_->ToRect(ink).Inset({-kInkMargin, -kInkMargin, -kInkMargin, -kInkMargin});
}

TextLayout::~TextLayout() = default;

Vec2 TextLayout::Size() const {
  return shaped_->ToRect(shaped_->box).size;
}

bool TextLayout::IsEllipsized() const {
  return pango_layout_is_ellipsized(shaped_->layout.get());
}

Rect TextLayout::CaretAt(std::size_t index) const {
  PangoLayout* const layout = shaped_->layout.get();
  // An index past the end means the end, since Pango accepts only positions within the text.
  index = std::min(index, std::string_view(pango_layout_get_text(layout)).size());
  PangoRectangle caret;
  pango_layout_get_cursor_pos(layout, static_cast<int>(index), &caret, nullptr);
  return shaped_->ToRect(caret);
}

std::size_t TextLayout::IndexAt(Vec2 point) const {
  PangoLayout* const layout = shaped_->layout.get();
  int index = 0;
  int trailing = 0;
  // Undoes `ToRect`: y is turned back and the box's corner is added.
  pango_layout_xy_to_index(layout, ToPango(point.x) + shaped_->box.x,
                           ToPango(-point.y) + shaped_->box.y, &index, &trailing);
  const char* const text = pango_layout_get_text(layout);
  // `trailing` counts characters, not bytes. A hit on the far half of a two-byte letter at 3 gives
  // index 3 and trailing 1, hence 5.
  return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

std::uint64_t TextLayout::Id() const {
  return shaped_->id;
}

Rect TextLayout::InkRect() const {
  return shaped_->ink;
}

Bitmap TextLayout::Rasterize(float scale) const {
  const Rect& ink = shaped_->ink;
  // A tiny scale still gives a canvas of one pixel.
  backend::CairoCanvas canvas(std::max(static_cast<int>(std::lround(ink.size.x * scale)), 1),
                              std::max(static_cast<int>(std::lround(ink.size.y * scale)), 1));
  cairo_t* const context = canvas.Context();
  cairo_scale(context, scale, scale);
  // Puts the ink's upper left corner at the canvas's. The box's offset is taken away because Pango
  // draws from the layout's origin, not from the box.
  cairo_move_to(context, -ink.min.x - FromPango(shaped_->box.x),
                ink.Max().y - FromPango(shaped_->box.y));
  // White takes on whatever colour the renderer multiplies the texture by.
  cairo_set_source_rgb(context, 1, 1, 1);
  pango_cairo_show_layout(context, shaped_->layout.get());
  return canvas.Finish();
}

std::vector<std::size_t> CharacterBoundaries(const std::string& text) {
  const char* const begin = text.c_str();
  // Pango marks the places between characters, both ends included, which is one more than there
  // are characters.
  std::vector<PangoLogAttr> marks(g_utf8_strlen(begin, -1) + 1);
  pango_get_log_attrs(begin, -1, -1, pango_language_get_default(), marks.data(),
                      static_cast<int>(marks.size()));
  std::vector<std::size_t> boundaries{0};
  const char* at = begin;
  for (std::size_t i = 1; i < marks.size(); ++i) {
    at = g_utf8_find_next_char(at, nullptr);
    // A combining mark has no cursor position before it: "e", a two-byte accent and "x" give 0, 3
    // and 4. Empty text gives just 0.
    if (marks[i].is_cursor_position) boundaries.push_back(at - begin);
  }
  return boundaries;
}

}  // namespace dl
