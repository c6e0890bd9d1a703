/*
 * Plays effects and music through the audio manager and judges the outcome by the audio sources in
 * the scene. Frames are run by hand, so overlaps and endings fall at known times.
 */
#include "ui/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl::test {
namespace {

using AudioManager::Parameter;

std::vector<AudioSource*> Players() {
  // Includes idle players, so the size of the list shows whether players are reused.
  return Scene::Find("AudioServiceRoot")->GetComponentsInChildren<AudioSource>();
}

auto PlayingCount() {
  return std::ranges::count_if(Players(), &AudioSource::IsPlaying);
}

TEST(AudioManager, AnEffectStartsOnceInAFrameAndItsPlayerIsReused) {
  for (int round = 0; round < 2; ++round) {
    AudioManager::PlaySe(Sounds::kRollDice);
    AudioManager::PlaySe(Sounds::kRollDice);
    AudioManager::PlaySe("no_such_sound");
    EXPECT_EQ(PlayingCount(), 1);
    RunFrames();
    // In a new frame the same sound may start again beside the first, which makes two.
    AudioManager::PlaySe(Sounds::kRollDice);
    EXPECT_EQ(PlayingCount(), 2);
    // Long enough for both to end, so the second round must manage with the same two players.
    RunSeconds(1);
  }
  EXPECT_EQ(Players().size(), 2);
}

TEST(AudioManager, SinglePoliciesKeepOneCopy) {
  const AudioClip* const halfSecond = AudioClip::Load("Video/rolldiece");
  AudioManager::Play(halfSecond, 1, Parameter::SingleTaskEarly);
  RunSeconds(0.4);
  // The copy begun at 0 s is replaced at 0.4 s. At 0.8 s the half-second original would be over,
  // but its replacement runs until 0.9 s.
  AudioManager::Play(halfSecond, 1, Parameter::SingleTaskLater);
  EXPECT_EQ(PlayingCount(), 1);

  // Recycling the replaced copy must not make the new one forgotten.
  RunSeconds(0.4);
  EXPECT_EQ(PlayingCount(), 1);
  AudioManager::Play(halfSecond, 1, Parameter::SingleTaskEarly);
  EXPECT_EQ(PlayingCount(), 1);
  AudioManager::Play(halfSecond, 1, Parameter::MutiTask);
  EXPECT_EQ(PlayingCount(), 2);
}

TEST(AudioManager, SwitchingEffectsOffBlocksOnlyNewOnes) {
  AudioManager::PlaySe(Sounds::kRollDice);
  AudioManager::closeSE();
  AudioManager::PlaySe(Sounds::kClose);
  EXPECT_EQ(PlayingCount(), 1);
  AudioManager::openSE();
  // No frame has passed since the blocked attempt, so that attempt must not count as this frame's
  // start.
  AudioManager::PlaySe(Sounds::kClose);
  EXPECT_EQ(PlayingCount(), 2);
}

TEST(AudioManager, MusicLoopsSilentlyWhileOffAndComesBackAtFullVolume) {
  AudioManager::closeBGM();
  AudioManager::PlayBgm(Sounds::kLobbyMusic, 0.5F);
  EXPECT_TRUE(Logged("play:vemo_bgm_1"));
  const auto& player = Scene::Find("BgmPlayer")->Require<AudioSource>();
  // A second past the clip's end, so still playing means that it loops.
  RunSeconds(player.Clip()->length + 1);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Volume(), 0);
  AudioManager::openBGM();
  // Full volume, not the 0.5 asked for while music was off.
  EXPECT_EQ(player.Volume(), 1);

  // An unknown name stops the current music.
  AudioManager::PlayBgm("no_such_music");
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace dl::test
