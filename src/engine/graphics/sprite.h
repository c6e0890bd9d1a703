/// A picture: a drawing from the resources, which is sharp at any size, or downloaded pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/graphics/bitmap.h"

namespace dl {

/// A picture, or none. Copies are cheap, and equal to each other.
class Sprite {
 public:
  /// The longest side, in pixels, of a picture that `Decode` accepts.
  static constexpr int kMaxSide = 4096;

  Sprite() = default;

  /// The resource `path` + ".svg" or ".png"; none when there is no such file.
  static Sprite Load(std::string_view path);
  /// From PNG or JPEG bytes that may come from anywhere; none for anything else or anything too
  /// big.
  static Sprite Decode(std::string_view bytes);
  static Sprite FromBitmap(Bitmap bitmap);

  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// The resource path; empty for none and for pixels that came from elsewhere.
  std::string Path() const;
  /// The natural size; zero for none.
  Vec2 Size() const;

  /// For the renderer: a number that no other picture ever has, and the picture at a pixel size.
  std::uint64_t Id() const;
  Bitmap Rasterize(int width, int height) const;

 private:
  struct Picture;
  explicit Sprite(Picture picture);

  std::shared_ptr<const Picture> picture_;
};

/// In a template, "CommonAtlas/star" is looked for under "UIAtlas/" and "logo" under "UITexture/".
void ParseValue(std::string_view text, Sprite& value);

}  // namespace dl
