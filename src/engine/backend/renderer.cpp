/*
 * Walks a draw list in order, finding or rasterising a texture for each visible command and
 * copying it to the target. The `Draw` overload for the content picks the pixel size and the key,
 * `TextureFor` asks the cache, and `Copy` or `CopySliced` places the result. Commands have y
 * pointing up, so positions are flipped with the output height, which is read at the start of the
 * frame. The cache is trimmed only after everything has been drawn.
 */
#include "engine/backend/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/backend/pictures.h"
#include "engine/graphics/text_layout.h"

namespace dl::backend {
namespace {

using Source = TextureKey::Source;

/// Beyond this a texture is stretched instead of being rasterised larger.
constexpr float kMaxTextureSide = 4096;
/// Something enlarged by more than this gets a texture of twice the density.
constexpr float kMaxEnlargement = 1.12F;
/// The stretching middle of a shape's texture, wide enough that filtering never reaches the
/// corners.
constexpr int kMiddle = 3;

// Runs before the cache is given its reference, which a null pointer could not provide.
SDL_Renderer& Checked(SDL_Renderer* renderer) {
  if (!renderer) ThrowSdlError("making a renderer");
  return *renderer;
}

int Round(float length) {
  // Halves go up on both sides of zero: -0.5 gives 0 and 0.5 gives 1.
  return static_cast<int>(std::floor(length + 0.5F));
}

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(Round(std::clamp(channel, 0.0F, 1.0F) * 255));
}

float RasterScale(const DrawCommand& command) {
  const float shown = std::max(command.toScreen.scale.x, command.toScreen.scale.y);
  // With a pixel scale of 2, something shown at 2.2 keeps density 2, while at 2.3 it gets 4. Small
  // changes of size thus reuse one texture.
  const float scale = command.pixelScale * (shown > command.pixelScale * kMaxEnlargement ? 2 : 1);
  // 3000 units at scale 2 would need 6000 pixels, so the scale drops to about 1.37.
  return std::min(scale, kMaxTextureSide / std::max(command.rect.size.x, command.rect.size.y));
}

bool IsUpright(const DrawCommand& command) {
  return std::fmod(command.toScreen.rotation, 360.0F) == 0;
}

void Prepare(SDL_Texture& texture, Color color, SDL_ScaleMode scaleMode) {
  // The cache may hand one texture to several commands, so all of this is set anew before each
  // copy.
  SDL_SetTextureColorMod(&texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(&texture, ToByte(color.a));
  SDL_SetTextureScaleMode(&texture, scaleMode);
}

/// The four cuts along one side. Borders that do not fit shrink in proportion.
std::array<int, 4> Cuts(int begin, int length, float before, float after) {
  // Borders of 8 and 12 in a length of 10 are halved to 4 and 6, giving cuts at 0, 4, 4 and 10
  // with an empty middle. The inner 1 prevents a division by zero.
  const float squeeze = std::min(1.0F, static_cast<float>(length) / std::max(before + after, 1.0F));
  const int first = begin + Round(before * squeeze);
  // Rounding could let the borders overlap, so the third cut is held at or after the second.
  return {begin, first, std::max(first, begin + length - Round(after * squeeze)), begin + length};
}

}  // namespace

// The textures belong to the SDL renderer. The cache is the later member, so it is destroyed
// first.
Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(Checked(renderer)) {}

void Renderer::Draw(const DrawList& list, Color background) {
  SDL_GetRendererOutputSize(&Sdl(), nullptr, &outputHeight_);
  SDL_RenderSetClipRect(&Sdl(), nullptr);
  SDL_SetRenderDrawColor(&Sdl(), ToByte(background.r), ToByte(background.g), ToByte(background.b),
                         ToByte(background.a));
  SDL_RenderClear(&Sdl());
  for (const DrawCommand& command : list) {
    const SDL_Rect clip = ToPixels(command.clip);
    // Skipped before its content is looked up, so nothing is rasterised for it.
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(&Sdl(), &clip);
    std::visit([&](const auto& content) { Draw(command, content); }, command.content);
  }
  // SDL gathers its copies in a batch. An offscreen target is never presented, so they must be
  // carried out here, before its surface is read.
  SDL_RenderFlush(&Sdl());
  textures_.EndFrame();
}

template <class Rasterize>
SDL_Texture& Renderer::TextureFor(const DrawCommand& command, TextureKey key, Rasterize rasterize) {
  // The margin is in the key, so a picture has one texture upright and another while turned. The
  // key's width and height leave the margin out.
  key.margin = !IsUpright(command);
  return textures_.Get(key, [&] { return key.margin ? AddMargin(rasterize()) : rasterize(); });
}

void Renderer::Draw(const DrawCommand& command, const Shape& shape) {
  const float scale = RasterScale(command);
  TextureKey key{.source = Source::Shape, .shape = shape};
  Size size = PixelSize(command.rect.size, scale);
  // Radii beyond half the shorter side look alike, so they are made equal in the key.
  key.shape.radius =
      std::min(shape.radius * scale, static_cast<float>(std::min(size.width, size.height)) / 2);
  key.shape.stroke = shape.stroke * scale;
  key.shape.lip = shape.lip * scale;

  // Along a side that is the same all the way, only the corners and a sliver are rasterised.
  const float reach = std::max(key.shape.radius, key.shape.stroke) + key.shape.lip;
  const int corner = static_cast<int>(std::ceil(reach)) + 2;
  // A plain shape of 200 by 40 with radius 100 is held to 20, which gives a corner of 22 and a
  // width of 47. Wider ones of that height then share the texture.
  const int sliced = 2 * corner + kMiddle;
  Insets border;
  if (IsUpright(command) && size.width > sliced) {
    size.width = sliced;
    border.left = border.right = static_cast<float>(corner);
  }
  // A gradient changes all the way down, so it keeps its full height.
  if (IsUpright(command) && size.height > sliced && shape.top == shape.bottom) {
    size.height = sliced;
    border.top = border.bottom = static_cast<float>(corner);
  }
  key.width = size.width;
  key.height = size.height;
  SDL_Texture& texture =
      TextureFor(command, key, [&] { return RasterizeShape(key.shape, size.width, size.height); });
  CopySliced(command, texture, size, border, scale);
}

void Renderer::Draw(const DrawCommand& command, const SpriteFill& fill) {
  const float scale = RasterScale(command);
  // A sliced sprite is rasterised at its own size, not the command's. A turned one is stretched
  // whole, since `CopySliced` fills only upright cells.
  const bool sliced = fill.border != Insets{} && IsUpright(command);
  const Size size = PixelSize(sliced ? fill.sprite.Size() : command.rect.size, scale);
  const TextureKey key{Source::Sprite, fill.sprite.Id(), size.width, size.height,
                       Shape{.radius = fill.radius * scale}};
  SDL_Texture& texture = TextureFor(command, key, [&] {
    const Bitmap bitmap = fill.sprite.Rasterize(size.width, size.height);
    return fill.radius > 0 ? RoundCorners(bitmap, key.shape.radius) : bitmap;
  });
  const auto [left, top, right, bottom] = sliced ? fill.border : Insets{};
  CopySliced(command, texture, size, {left * scale, top * scale, right * scale, bottom * scale},
             scale);
}

void Renderer::Draw(const DrawCommand& command, const std::shared_ptr<const TextLayout>& text) {
  const float scale = RasterScale(command);
  const Size size = PixelSize(command.rect.size, scale);
  const TextureKey key{Source::Text, text->Id(), size.width, size.height};
  // The layout sizes its bitmap from its ink, so the copy is exact only if the command's rectangle
  // has that size.
  Copy(command, TextureFor(command, key, [&] { return text->Rasterize(scale); }), size);
}

void Renderer::Copy(const DrawCommand& command, SDL_Texture& texture, Size size) {
  Prepare(texture, command.color, SDL_ScaleModeLinear);
  const Vec2 texels{static_cast<float>(size.width), static_cast<float>(size.height)};
  Vec2 shown = command.rect.size * command.toScreen.scale;
  // The texture has two pixels more each way than `size`. 100 texels shown 50 wide become 51, so
  // the picture itself keeps its size.
  if (!IsUpright(command)) shown = shown * Vec2{1 + 2 / texels.x, 1 + 2 / texels.y};
  const Rect area = Rect::Around(command.toScreen.Apply(command.rect.Center()), shown);
  if (IsUpright(command) && (shown - texels).Length() < 1) {
    // Less than a pixel off, it takes exactly the texture's size on whole pixels, so nothing is
    // filtered.
    SDL_Rect target = ToPixels(area);
    target.w = size.width;
    target.h = size.height;
    SDL_RenderCopy(&Sdl(), &texture, nullptr, &target);
  } else if (shown.x >= 1 && shown.y >= 1) {
    const SDL_FRect target{area.min.x, static_cast<float>(outputHeight_) - area.Max().y, shown.x,
                           shown.y};
    // SDL turns clockwise for a positive angle, hence the sign.
    SDL_RenderCopyExF(&Sdl(), &texture, nullptr, &target, -command.toScreen.rotation, nullptr,
                      SDL_FLIP_NONE);
  }
}

void Renderer::CopySliced(const DrawCommand& command, SDL_Texture& texture, Size size,
                          const Insets& border, float rasterScale) {
  // Borders are set only for upright commands, so what is turned leaves here.
  if (border == Insets{}) return Copy(command, texture, size);
  const SDL_Rect area = ToPixels(command.toScreen.Bounds(command.rect));
  const Vec2 zoom = command.toScreen.scale / rasterScale;
  const auto fromX = Cuts(0, size.width, border.left, border.right);
  const auto fromY = Cuts(0, size.height, border.top, border.bottom);
  const auto toX = Cuts(area.x, area.w, border.left * zoom.x, border.right * zoom.x);
  const auto toY = Cuts(area.y, area.h, border.top * zoom.y, border.bottom * zoom.y);
  Prepare(texture, command.color, zoom == Vec2{1, 1} ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [row, column](const auto& x, const auto& y) {
        return SDL_Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
      };
      const SDL_Rect from = cell(fromX, fromY);
      const SDL_Rect to = cell(toX, toY);
      // Where only the left and right borders are set, the upper and lower rows are empty and
      // three cells remain.
      if (!SDL_RectEmpty(&from) && !SDL_RectEmpty(&to))
        SDL_RenderCopy(&Sdl(), &texture, &from, &to);
    }
  }
}

Renderer::Size Renderer::PixelSize(Vec2 size, float scale) {
  return {std::max(Round(size.x * scale), 1), std::max(Round(size.y * scale), 1)};
}

SDL_Rect Renderer::ToPixels(const Rect& screenRect) const {
  // The edges are rounded and not the size, so rectangles that touch stay without gap or overlap.
  // At an output height of 100, y from 10.4 to 20.6 gives a top of 79 and a height of 11.
  const int left = Round(screenRect.min.x);
  const int top = Round(screenRect.Max().y);
  return {left, outputHeight_ - top, Round(screenRect.Max().x) - left,
          top - Round(screenRect.min.y)};
}

}  // namespace dl::backend
