/*
 * Keeps the two switches in the preferences and passes their state on to the audio manager.
 * `Apply` works from the stored value, so `Set` has to store the choice before it calls `Apply`.
 */
#include "shell/settings/audio_switches.h"

#include "platform/preferences.h"
#include "shell/preference_keys.h"
#include "ui/audio/audio_manager.h"

namespace dl::AudioSwitches {
namespace {

std::string_view KeyOf(AudioSwitch which) {
  return which == AudioSwitch::Music ? PreferenceKeys::kMusicOn : PreferenceKeys::kSoundOn;
}

void Apply(AudioSwitch which) {
  if (which == AudioSwitch::Music) {
    IsOn(which) ? AudioManager::openBGM() : AudioManager::closeBGM();
  } else {
    IsOn(which) ? AudioManager::openSE() : AudioManager::closeSE();
  }
}

}  // namespace

bool IsOn(AudioSwitch which) {
  // A stored value other than 1 counts as off.
  return Preferences::GetInt(KeyOf(which), 1) == 1;
}

void Set(AudioSwitch which, bool on) {
  Preferences::SetInt(KeyOf(which), on ? 1 : 0);
  Apply(which);
}

void ApplyStored() {
  Apply(AudioSwitch::Music);
  Apply(AudioSwitch::Sound);
}

}  // namespace dl::AudioSwitches
