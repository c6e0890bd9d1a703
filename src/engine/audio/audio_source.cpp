/*
 * Plays one clip through the mixer while judging by game time whether it is still playing. Play
 * sets an end time, Pause turns it into time left, and Resume turns that back. The mixer's voice
 * only carries the sound.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/frame.h"

namespace dl {

void AudioSource::Play(const AudioClip* clip, bool loop) {
  // Must come before the new state is set, since it needs the old voice and end time.
  Stop();
  clip_ = clip;
  if (!clip || !IsActiveAndEnabled()) return;
  // An endless loop has an infinite end, which stays infinite through Pause and Resume.
  endTime_ = loop ? std::numeric_limits<double>::infinity() : Frame::Time() + clip->length;
  voice_ = Mixer::Play(*clip, volume_, loop);
}

void AudioSource::Stop() {
  // The device lags behind game time, so a clip whose time is up is left to ring out.
  if (IsPlaying() || timeLeftAtPause_) Mixer::Stop(voice_);
  voice_ = Mixer::kNoVoice;
  endTime_ = 0;
  timeLeftAtPause_.reset();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  timeLeftAtPause_ = endTime_ - Frame::Time();
  Mixer::SetPaused(voice_, true);
}

void AudioSource::Resume() {
  if (!timeLeftAtPause_) return;
  // A clip due to end at 12 and paused at 10 has 2 left, so resuming at 30 moves its end to 32.
  endTime_ = Frame::Time() + *timeLeftAtPause_;
  timeLeftAtPause_.reset();
  Mixer::SetPaused(voice_, false);
}

bool AudioSource::IsPlaying() const {
  return !timeLeftAtPause_ && !Frame::HasReached(endTime_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0F, 1.0F);
  // With no voice this changes nothing in the mixer, but the next Play uses the stored volume.
  Mixer::SetVolume(voice_, volume_);
}

}  // namespace dl
