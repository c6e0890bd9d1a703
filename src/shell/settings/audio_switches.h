/// The player's switches for music and for sound effects, which last from one run to the next.
#pragma once

namespace dl {

enum class AudioSwitch { Music, Sound };

namespace AudioSwitches {

/// Both are on until the player says otherwise.
bool IsOn(AudioSwitch which);
/// Stores the choice and tells the audio manager.
void Set(AudioSwitch which, bool on);

/// Tells the audio manager what is stored. Start-up calls it.
void ApplyStored();

}  // namespace AudioSwitches
}  // namespace dl
