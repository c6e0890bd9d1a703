/*
 * Puts clips on SDL_mixer's channels and its music stream, and names each playback by a voice
 * number. Play picks a free place, records a new voice there, sets the volume and starts the clip.
 * The other calls look the voice up again, so one whose place has since been reused is simply not
 * found. Until Open succeeds Play returns kNoVoice, and the game runs on in silence.
 */
#include "engine/backend/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/immortal.h"
#include "engine/log.h"

namespace dl::Mixer {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;

/// Decoded clips play on numbered channels. After them comes the mixer's one stream, which decodes
/// as it plays; a compressed clip is decoded whole only when the stream is taken.
constexpr int kChannelCount = 16;
// The stream takes index 16, just past the channels 0 to 15, so one array holds the state of both.
constexpr int kStream = kChannelCount;

struct Channel {
  Voice voice = kNoVoice;
  float volume = 1;
};

struct State {
  bool open = false;
  float masterVolume = 1;
  Voice lastVoice = kNoVoice;
  std::array<Channel, kChannelCount + 1> channels;
  // Keyed by the clip's address, which works because loaded clips neither move nor go away.
  std::map<const AudioClip*, Mix_Chunk*> decoded;
  Mix_Music* streamed = nullptr;
};

std::optional<int> ChannelOf(Voice voice) {
  const auto& channels = Immortal<State>().channels;
  const auto* const found = std::ranges::find(channels, voice, &Channel::voice);
  // Unused channels hold kNoVoice themselves, so without this test the search would match one of
  // them.
  if (voice == kNoVoice || found == channels.end()) return std::nullopt;
  return static_cast<int>(found - channels.begin());
}

std::optional<int> FreeChannelFor(const AudioClip& clip) {
  // If the stream is busy, a compressed clip goes on to compete for an ordinary channel.
  if (clip.compressed && !Mix_PlayingMusic()) return kStream;
  const int channel = Mix_GroupAvailable(-1);
  return channel < 0 ? std::nullopt : std::optional(channel);
}

// The clip's own volume is stored unscaled, so a change of the master volume can be applied
// afresh. With both at 0.5 the level is 0.25 * 128 = 32.
void ApplyVolume(int channel) {
  const State& state = Immortal<State>();
  const float volume = state.channels[channel].volume * state.masterVolume;
  const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
  channel == kStream ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

// Copies nothing: the reader points into the clip's bytes, which must outlast it. The stream goes
// on reading them while it plays.
SDL_RWops* Reader(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.file.data(), static_cast<int>(clip.file.size()));
}

bool Start(int channel, const AudioClip& clip, bool loop) {
  State& state = Immortal<State>();
  const int repeats = loop ? -1 : 0;
  if (channel == kStream) {
    // The stream holds one piece at a time, so the finished one is released before the next is
    // loaded.
    Mix_FreeMusic(state.streamed);
    state.streamed = Mix_LoadMUS_RW(Reader(clip), SDL_TRUE);
    return state.streamed && Mix_PlayMusic(state.streamed, repeats) == 0;
  }
  Mix_Chunk*& chunk = state.decoded[&clip];
  // SDL_TRUE has the library close the reader. A failed load leaves null in the map, so the next
  // Play tries to decode again.
  if (!chunk) chunk = Mix_LoadWAV_RW(Reader(clip), SDL_TRUE);
  return chunk && Mix_PlayChannel(channel, chunk, repeats) == channel;
}

}  // namespace

bool Open() {
  State& state = Immortal<State>();
  if (state.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) != 0) {
    Log::Info(fmt::format("playing without sound: {}", SDL_GetError()));
    return false;
  }
  // SDL_mixer starts with 8 channels of its own. The number must match the array, as
  // FreeChannelFor returns an index into it.
  Mix_AllocateChannels(kChannelCount);
  // The device's thread must be gone before the sound libraries are unloaded.
  std::atexit(Mix_CloseAudio);
  // Set only after success, so a later call may try again, while repeated calls after success do
  // not register the exit handler twice.
  state.open = true;
  return true;
}

Voice Play(const AudioClip& clip, float volume, bool loop) {
  State& state = Immortal<State>();
  const auto channel = state.open ? FreeChannelFor(clip) : std::nullopt;
  if (!channel) return kNoVoice;
  state.channels[*channel] = {++state.lastVoice, volume};
  // Comes before the start, so that the clip is not heard at the level of the channel's previous
  // sound.
  ApplyVolume(*channel);
  if (Start(*channel, clip, loop)) return state.lastVoice;
  Log::Warning(fmt::format("cannot play {}: {}", clip.name, SDL_GetError()));
  // The number stays used up, but no caller learns it.
  return kNoVoice;
}

void Stop(Voice voice) {
  const auto channel = ChannelOf(voice);
  if (!channel) return;
  *channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
}

void SetPaused(Voice voice, bool paused) {
  const auto channel = ChannelOf(voice);
  if (!channel) return;
  if (*channel == kStream) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else {
    paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  }
}

void SetVolume(Voice voice, float volume) {
  const auto channel = ChannelOf(voice);
  if (!channel) return;
  Immortal<State>().channels[*channel].volume = volume;
  ApplyVolume(*channel);
}

float MasterVolume() {
  return Immortal<State>().masterVolume;
}

void SetMasterVolume(float volume) {
  State& state = Immortal<State>();
  state.masterVolume = std::clamp(volume, 0.0F, 1.0F);
  // Without a device the value is only kept, and Play applies it to each clip it starts.
  if (!state.open) return;
  for (int channel = 0; channel <= kStream; ++channel) ApplyVolume(channel);
}

}  // namespace dl::Mixer
