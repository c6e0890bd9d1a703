/// A player of one clip at a time. It keeps its state by game time, and so behaves the same with a
/// sound device and without one. Deactivating its object stops it.
#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/backend/mixer.h"
#include "engine/component.h"

namespace dl {

class AudioSource : public Component {
 public:
  /// Starts the clip from its beginning, in place of whatever was playing. None only stops.
  void Play(const AudioClip* clip, bool loop = false);
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;

  /// The clip played last.
  const AudioClip* Clip() const { return clip_; }

  /// From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

 protected:
  void OnDisable() override { Stop(); }

 private:
  const AudioClip* clip_ = nullptr;
  float volume_ = 1;
  Mixer::Voice voice_ = Mixer::kNoVoice;
  double endTime_ = 0;
  std::optional<double> timeLeftAtPause_;
};

}  // namespace dl
