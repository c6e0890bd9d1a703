/// The game's music and sound effects, each under its own switch. Clips are named as in
/// ui/audio/sounds.h; a name that no resource has plays nothing.
#pragma once

#include <string_view>

#include "ui/audio/sounds.h"

namespace dl {

struct AudioClip;

namespace AudioManager {

/// What to do about other playings of the same clip.
enum class Parameter {
  MutiTask,         ///< Start another copy.
  SingleTaskEarly,  ///< Leave a playing copy alone and start none.
  SingleTaskLater,  ///< Stop a playing copy and start anew.
  FrameOnce,        ///< Start at most one copy in a frame.
};

/// A sound effect, at most once in a frame, and only while effects are on.
void PlaySe(std::string_view se, float volume = 1);
/// Plays whatever the switch says.
void Play(const AudioClip* clip, float volume, Parameter parameter);

/// Looping music. By name it starts even while music is off, silently, so that `openBGM` finds it.
void PlayBgm(std::string_view bgm, float volume = 1);
void PlayBgm(const AudioClip* clip, float volume);
void StopBgm();
void PauseBgm();
void ResumeBgm();

/// The same on a second player, heard together with the first.
void PlaySubBgm(std::string_view bgm, float volume = 1);
void PlaySubBgm(const AudioClip* clip, float volume);
void StopSubBgm();
void PauseSubBgm();
void ResumeSubBgm();

/// Brings the music to full volume, whatever volume it was started with.
void openBGM();
void closeBGM();
void openSE();
/// Effects that are playing go on to their end.
void closeSE();

/// Scales everything, from 0 to 1.
float Volume();
void SetVolume(float volume);

}  // namespace AudioManager
}  // namespace dl
