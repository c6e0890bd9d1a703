/// Rasterised content, kept as textures for as long as it is in use and a while longer.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/backend/sdl_surface.h"
#include "engine/graphics/shape.h"

namespace dl::backend {

struct TextureKey {
  enum class Source { Shape, Sprite, Text };

  Source source = Source::Shape;
  std::uint64_t id = 0;  ///< Of the sprite or the text layout.
  int width = 0;
  int height = 0;
  Shape shape;  ///< In pixels. A sprite uses only the radius.
  bool margin = false;

  bool operator==(const TextureKey&) const = default;
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  template <class Rasterize>
  SDL_Texture& Get(const TextureKey& key, Rasterize rasterize) {
    Entry& entry = entries_[key];
    if (!entry.texture) Fill(entry, rasterize());
    entry.lastUsed = frame_;
    return *entry.texture;
  }

  /// Lets go of what has been idle longest, when too much is idle.
  void EndFrame();
  void Clear() { entries_.clear(); }

  std::int64_t RasterCount() const { return rasterCount_; }

 private:
  struct Entry {
    std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>> texture;
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
  };
  struct Hash {
    std::size_t operator()(const TextureKey& key) const {
      return (key.id * 4099 + key.width) * 4099 + key.height;
    }
  };

  void Fill(Entry& entry, const Bitmap& bitmap);

  SDL_Renderer& renderer_;
  std::unordered_map<TextureKey, Entry, Hash> entries_;
  std::int64_t frame_ = 0;
  std::int64_t rasterCount_ = 0;
};

}  // namespace dl::backend
