/*
 * Uploads rasterised bitmaps as textures and, at the end of a frame, drops those unused for
 * longest until what is idle fits the limit. `Get` stamps an entry with the current frame, and
 * that stamp decides what counts as idle.
 */
#include "engine/backend/texture_cache.h"

#include <algorithm>

namespace dl::backend {
namespace {

constexpr std::size_t kMaxIdleBytes = 6 << 20;
/// Stands for what a texture costs besides its pixels, so that tiny ones cannot pile up.
constexpr std::size_t kOverheadBytes = 4 << 10;

}  // namespace

void TextureCache::Fill(Entry& entry, const Bitmap& bitmap) {
  entry.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  if (!entry.texture) ThrowSdlError("making a texture");
  SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.bytes = bitmap.pixels.size() * 4 + kOverheadBytes;
  ++rasterCount_;
}

void TextureCache::EndFrame() {
  std::size_t idleBytes = 0;
  for (const auto& [key, entry] : entries_) {
    if (entry.lastUsed != frame_) idleBytes += entry.bytes;
  }
  while (idleBytes > kMaxIdleBytes) {
    // Entries used in this frame carry the highest stamp, so while idle bytes remain, the oldest
    // is an idle one.
    const auto oldest =
        std::ranges::min_element(entries_, {}, [](const auto& at) { return at.second.lastUsed; });
    idleBytes -= oldest->second.bytes;
    entries_.erase(oldest);
  }
  // Comes last, since the stamps above are compared with the frame just drawn.
  ++frame_;
}

}  // namespace dl::backend
