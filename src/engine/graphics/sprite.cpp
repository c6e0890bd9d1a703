/*
 * Loads, decodes and rasterises pictures, which are held either as SVG text or as a bitmap. A
 * sprite that has a picture comes from the private constructor, which numbers the picture and puts
 * it behind a shared pointer, so that copies share one picture and one id. Pictures loaded by path
 * are kept for the life of the process, while decoded ones live as long as their sprites. SVG text
 * becomes pixels only when a size is asked for.
 */
#include "engine/graphics/sprite.h"

#include <map>

#include "engine/backend/pictures.h"
#include "engine/immortal.h"
#include "engine/resources.h"
#include "engine/templates/values.h"

namespace dl {

struct Sprite::Picture {
  std::string path;
  Vec2 size;
  std::string svg;  ///< Either this or the bitmap.
  Bitmap bitmap;
  std::uint64_t id = 0;
};

namespace {

struct Loaded {
  std::map<std::string, Sprite, std::less<>> byPath;
};

Vec2 SizeOf(const Bitmap& bitmap) {
  return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

/// The number in an attribute of the drawing's root element.
float SvgLength(std::string_view svg, std::string_view opening) {
  // The search starts at the root tag, so nothing before it can match. Without a root tag the
  // inner search gives npos, the outer one then finds nothing either, and the result is 0.
  const std::size_t at = svg.find(opening, svg.find("<svg"));
  if (at == std::string_view::npos) return 0;
  svg.remove_prefix(at + opening.size());
  return TryParseNumber<float>(svg.substr(0, svg.find('"'))).value_or(0);
}

}  // namespace

Sprite::Sprite(Picture picture) {
  static std::uint64_t lastId = 0;
  // Ids start at 1, which leaves 0 for a sprite without a picture.
  picture.id = ++lastId;
  picture_ = std::make_shared<Picture>(std::move(picture));
}

Sprite Sprite::Load(std::string_view path) {
  auto& byPath = Immortal<Loaded>().byPath;
  if (const auto found = byPath.find(path); found != byPath.end()) return found->second;

  Picture picture{.path = std::string(path)};
  if (auto svg = Resources::LoadFile(picture.path + ".svg")) {
    // The leading space keeps an attribute such as stroke-width from being taken for width.
    picture.size = {SvgLength(*svg, " width=\""), SvgLength(*svg, " height=\"")};
    picture.svg = std::move(*svg);
  } else if (const auto png = Resources::LoadFile(picture.path + ".png")) {
    picture.bitmap = backend::DecodePicture(*png, kMaxSide).value_or(Bitmap());
    picture.size = SizeOf(picture.bitmap);
  }
  // A missing file, a failed decode and an SVG without a usable width and height all end here.
  // None of them is cached, so the next call tries the files again.
  if (picture.size.x <= 0 || picture.size.y <= 0) return {};
  return byPath.emplace(path, Sprite(std::move(picture))).first->second;
}

Sprite Sprite::Decode(std::string_view bytes) {
  auto bitmap = backend::DecodePicture(bytes, kMaxSide);
  return bitmap ? FromBitmap(std::move(*bitmap)) : Sprite();
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  const Vec2 size = SizeOf(bitmap);
  return Sprite(Picture{.size = size, .bitmap = std::move(bitmap)});
}

std::string Sprite::Path() const {
  return picture_ ? picture_->path : std::string();
}

Vec2 Sprite::Size() const {
  return picture_ ? picture_->size : Vec2{};
}

std::uint64_t Sprite::Id() const {
  return picture_ ? picture_->id : 0;
}

Bitmap Sprite::Rasterize(int width, int height) const {
  if (!picture_) return {};
  if (picture_->svg.empty()) return backend::Resize(picture_->bitmap, width, height);
  return backend::RasterizeSvg(picture_->svg, width, height);
}

void ParseValue(std::string_view text, Sprite& value) {
  const bool inAtlas = text.find('/') != std::string_view::npos;
  value = Sprite::Load((inAtlas ? "UIAtlas/" : "UITexture/") + std::string(text));
  if (!value) ThrowBadValue(text, "a sprite");
}

}  // namespace dl
