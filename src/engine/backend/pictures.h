/// Making pixels: from files, drawings and shapes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/shape.h"

namespace dl::backend {

/// Reads PNG or JPEG. The size is checked in the file's header, before any memory is given to it.
std::optional<Bitmap> DecodePicture(std::string_view bytes, int maxSide);
void SavePng(const Bitmap& bitmap, const std::string& path);

Bitmap RasterizeSvg(std::string_view svg, int width, int height);
/// The shape's lengths are in pixels here.
Bitmap RasterizeShape(const Shape& shape, int width, int height);

Bitmap Resize(const Bitmap& bitmap, int width, int height);
/// One clear pixel all round, which gives a turned picture a smooth edge.
Bitmap AddMargin(const Bitmap& bitmap);
Bitmap RoundCorners(const Bitmap& bitmap, float radius);

}  // namespace dl::backend
