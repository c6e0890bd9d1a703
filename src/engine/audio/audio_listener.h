/// The ear of the game. There is one, and its volume scales every sound.
#pragma once

#include "engine/backend/mixer.h"
#include "engine/component.h"

namespace dl {

class AudioListener : public Component {
 public:
  /// From 0 to 1.
  static float Volume() { return Mixer::MasterVolume(); }
  static void SetVolume(float volume) { Mixer::SetMasterVolume(volume); }
};

}  // namespace dl
