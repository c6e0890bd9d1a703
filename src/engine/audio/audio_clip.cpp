/*
 * Finds a sound's file, works out its length from the headers and keeps the clip with its encoded
 * bytes. Load answers from the cache or calls Read, which tries the file types in turn and passes
 * the bytes to Decode. Decode stores the clip, while the map filled by Load ties a path to it.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <deque>
#include <map>

#include <fmt/core.h>

#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace dl {
namespace {

struct Cache {
  // A deque, because adding at its end leaves earlier clips where they are, and pointers to them
  // are handed out for good.
  std::deque<AudioClip> decoded;
  std::map<std::string, const AudioClip*, std::less<>> clips;
};

/// The little-endian 32-bit number at `offset`; 0 where the bytes end too soon.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) return 0;
  std::uint32_t number = 0;
  // Goes from the highest byte down: the bytes 44 AC 00 00 give 0xAC44, which is 44100. The cast
  // keeps bytes above 0x7F from being sign-extended.
  for (std::size_t i = 4; i-- > 0;) number = number << 8 | std::uint8_t(bytes[offset + i]);
  return number;
}

float Seconds(std::uint32_t amount, std::uint32_t perSecond) {
  return perSecond == 0 ? 0 : static_cast<float>(amount) / static_cast<float>(perSecond);
}

// Walks the chunks until the data chunk and divides its size by the byte rate: 352800 bytes at
// 176400 per second are 2 seconds. The format chunk must come first, or the rate is still 0 and so
// is the length.
float WavLength(std::string_view file) {
  constexpr std::size_t kFirstChunk = 12;
  constexpr std::size_t kChunkHeader = 8;
  constexpr std::size_t kByteRateInFormat = 8;
  std::uint32_t byteRate = 0;
  for (std::size_t chunk = kFirstChunk; chunk + kChunkHeader <= file.size();) {
    const std::string_view id = file.substr(chunk, 4);
    const std::uint32_t size = NumberAt(file, chunk + 4);
    if (id == "fmt ") byteRate = NumberAt(file, chunk + kChunkHeader + kByteRateInFormat);
    if (id == "data") return Seconds(size, byteRate);
    // Chunks are padded to an even size, so one of 5 bytes takes 8 + 5 + 1 = 14.
    chunk += kChunkHeader + size + size % 2;
  }
  return 0;
}

/// The first packet gives the sample rate, and the last page the number of samples up to its end.
float OggLength(std::string_view file) {
  constexpr std::size_t kRateInPacket = 12;
  constexpr std::size_t kPositionInPage = 6;
  const std::size_t packet = file.find("\1vorbis");
  const std::size_t page = file.rfind("OggS");
  if (packet == std::string_view::npos || page == std::string_view::npos) return 0;
  // Both offsets count from the start of the marker text. The low half of the 64-bit position is
  // read.
  return Seconds(NumberAt(file, page + kPositionInPage), NumberAt(file, packet + kRateInPacket));
}

// WAV is tried before Ogg, and a damaged WAV file does not stop the search.
const AudioClip* Read(std::string_view path) {
  for (const bool compressed : {false, true}) {
    auto file = Resources::LoadFile(fmt::format("{}.{}", path, compressed ? "ogg" : "wav"));
    if (!file) continue;
    if (const AudioClip* clip = AudioClip::Decode(path, std::move(*file), compressed)) return clip;
    Log::Warning(fmt::format("the sound {} is damaged", path));
  }
  return nullptr;
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
  auto& clips = Immortal<Cache>().clips;
  auto found = clips.find(path);
  // A null result is stored too, so a missing or damaged sound is searched for and logged only
  // once per path.
  if (found == clips.end()) found = clips.emplace(path, Read(path)).first;
  return found->second;
}

const AudioClip* AudioClip::Decode(std::string_view path, std::string file, bool compressed) {
  const float length = compressed ? OggLength(file) : WavLength(file);
  if (length <= 0) return nullptr;
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the name.
  const std::string name(path.substr(path.rfind('/') + 1));
  return &Immortal<Cache>().decoded.emplace_back(
      AudioClip{name, std::move(file), length, compressed});
}

}  // namespace dl
