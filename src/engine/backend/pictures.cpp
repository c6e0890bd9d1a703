/*
 * Decodes, saves, rasterises and reworks pictures. A file's header is first searched by hand for
 * the longer side, and only a picture within the limit reaches SDL_image. Shapes, resizing,
 * margins and round corners are painted with Cairo on a canvas, whose pixels are returned as a new
 * bitmap. The functions share no state.
 */
#include "engine/backend/pictures.h"

#include <algorithm>
#include <numbers>

#include <SDL_image.h>

#include "engine/backend/cairo_canvas.h"
#include "engine/backend/sdl_surface.h"

namespace dl::backend {
namespace {

using StreamPtr = std::unique_ptr<SDL_RWops, SdlDeleter<SDL_RWclose>>;

// The stream reads the bytes in place, so they must outlive it.
StreamPtr StreamOf(std::string_view bytes) {
  return StreamPtr(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

/// 0 where the bytes end too soon.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  if (at + length > bytes.size()) return 0;
  std::uint32_t number = 0;
  for (const unsigned char byte : bytes.substr(at, length)) number = number << 8 | byte;
  return number;
}

std::uint32_t LongerSideOfPng(std::string_view bytes) {
  // The signature takes 8 bytes and the first chunk's length 4, so its name stands at 12, with the
  // width at 16 and the height at 20.
  if (!bytes.starts_with("\x89PNG") || bytes.find("IHDR") != 12) return 0;
  return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

std::uint32_t LongerSideOfJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return 0;
  // A segment is 0xFF, a marker and a two-byte length that counts itself but not the marker. One
  // at 2 with length 16 puts the next at 20. Past the end `BigEndian` gives 0, which ends the
  // walk.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    // A frame header: after the length and one byte of precision come the height at 5 and the
    // width at 7.
    if (marker >= 0xC0 && marker <= 0xC2) {
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    // Only tables and notes may come first: the decoder might read anything else another way.
    const bool isTable = marker == 0xC4 || marker == 0xDB || marker == 0xDD;
    if (!isTable && (marker & 0xF0) != 0xE0 && marker != 0xFE) break;
  }
  return 0;
}

void AddRoundedRectangle(cairo_t* context, double inset, int width, int height, double radius) {
  constexpr double kQuarter = std::numbers::pi / 2;
  // The radius is held to half the shorter side, then reduced by the inset, so the curves stay
  // concentric. At 100 by 40 with radius 30 and inset 2 it is 18, with the centres 20 from the
  // edges.
  radius = std::max(std::min(radius, std::min(width, height) / 2.0) - inset, 0.0);
  const double near = inset + radius;
  // Clockwise from the upper right corner. Cairo joins one arc to the next with a straight line.
  cairo_arc(context, width - near, near, radius, -kQuarter, 0);
  cairo_arc(context, width - near, height - near, radius, 0, kQuarter);
  cairo_arc(context, near, height - near, radius, kQuarter, 2 * kQuarter);
  cairo_arc(context, near, near, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(context);
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes, int maxSide) {
  const std::uint32_t pngSide = LongerSideOfPng(bytes);
  const std::uint32_t side = pngSide != 0 ? pngSide : LongerSideOfJpeg(bytes);
  // 0 means that neither format was recognised or no size was found.
  if (side == 0 || side > static_cast<std::uint32_t>(maxSide)) return std::nullopt;
  const StreamPtr stream = StreamOf(bytes);
  const SurfacePtr surface(pngSide != 0 ? IMG_LoadPNG_RW(stream.get())
                                        : IMG_LoadJPG_RW(stream.get()));
  return surface ? std::optional(ToBitmap(*surface)) : std::nullopt;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
  if (IMG_SavePNG(ViewOf(bitmap).get(), path.c_str()) != 0) ThrowSdlError("saving a picture");
}

Bitmap RasterizeSvg(std::string_view svg, int width, int height) {
  const SurfacePtr surface(IMG_LoadSizedSVG_RW(StreamOf(svg).get(), width, height));
  if (!surface) ThrowSdlError("rasterising a drawing");
  // The loader keeps the drawing's proportions, so it may come out short of the size asked for.
  return Resize(ToBitmap(*surface), width, height);
}

Bitmap RasterizeShape(const Shape& shape, int width, int height) {
  CairoCanvas canvas(width, height);
  cairo_t* const context = canvas.Context();
  cairo_pattern_t* const shading = cairo_pattern_create_linear(0, 0, 0, height);
  for (const auto& [offset, color] : {std::pair{0, shape.top}, std::pair{1, shape.bottom}}) {
    cairo_pattern_add_color_stop_rgba(shading, offset, color.r, color.g, color.b, color.a);
  }
  cairo_set_source(context, shading);
  // The context holds its own reference to the pattern.
  cairo_pattern_destroy(shading);

  // A line lies half to each side of its path, so the inset keeps its outer edge on the canvas.
  // Without a stroke the inset is 0.
  AddRoundedRectangle(context, shape.stroke / 2, width, height, shape.radius);
  if (shape.stroke > 0) {
    cairo_set_line_width(context, shape.stroke);
    cairo_stroke(context);
  } else {
    cairo_fill(context);
  }
  if (shape.lip > 0) {
    // A pixel of the crescent stays under what it lies against, so that no seam shows.
    cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
    // With a height of 40 and a lip of 4, the cleared copy ends at 35, and the lowest five rows
    // stay in the middle.
    cairo_translate(context, 0, -shape.lip - 1);
    AddRoundedRectangle(context, 0, width, height, shape.radius);
    cairo_fill(context);
  }
  return canvas.Finish();
}

Bitmap Resize(const Bitmap& bitmap, int width, int height) {
  if (bitmap.width == width && bitmap.height == height) return bitmap;
  const CairoCanvas source(bitmap);
  CairoCanvas canvas(width, height);
  cairo_t* const context = canvas.Context();
  cairo_scale(context, 1.0 * width / bitmap.width, 1.0 * height / bitmap.height);
  cairo_set_source_surface(context, source.Surface(), 0, 0);
  // Without padding, samples beyond the border would be transparent and the edges would fade.
  cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
  cairo_paint(context);
  return canvas.Finish();
}

Bitmap AddMargin(const Bitmap& bitmap) {
  const CairoCanvas source(bitmap);
  CairoCanvas canvas(bitmap.width + 2, bitmap.height + 2);
  cairo_set_source_surface(canvas.Context(), source.Surface(), 1, 1);
  cairo_paint(canvas.Context());
  return canvas.Finish();
}

Bitmap RoundCorners(const Bitmap& bitmap, float radius) {
  CairoCanvas canvas(bitmap);
  // Keeps the picture only where the path covers it and clears what lies outside.
  cairo_set_operator(canvas.Context(), CAIRO_OPERATOR_DEST_IN);
  AddRoundedRectangle(canvas.Context(), 0, bitmap.width, bitmap.height, radius);
  cairo_fill(canvas.Context());
  return canvas.Finish();
}

}  // namespace dl::backend
