/// The sound device. Until `Open` has succeeded, everything here is accepted and nothing is heard.
#pragma once

#include <cstdint>

namespace dl {

struct AudioClip;

namespace Mixer {

/// Names one playing of a clip. It is never used again, so it is harmless once the sound has ended.
using Voice = std::uint64_t;
inline constexpr Voice kNoVoice = 0;

/// Opens the device until the program ends. Where there is none, it logs that and gives false.
bool Open();

/// Gives `kNoVoice` when nothing will be heard. Volumes run from 0 to 1.
Voice Play(const AudioClip& clip, float volume, bool loop);
void Stop(Voice voice);
void SetPaused(Voice voice, bool paused);
void SetVolume(Voice voice, float volume);

float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace Mixer
}  // namespace dl
