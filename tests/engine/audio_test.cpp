/*
 * Checks audio with and without an output device. Clips are decoded far enough to know their
 * length, and a source keeps its own time, so game code that waits for a sound to end works on a
 * silent machine too.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl::test {
namespace {

TEST(Audio, ClipsKnowTheirLengthWithoutADevice) {
  EXPECT_NEAR(AudioClip::Load("Video/click")->length, 0.065, 0.001);
  EXPECT_NEAR(AudioClip::Load("Video/battle3")->length, 30.476, 0.01);
  EXPECT_EQ(AudioClip::Load("Video/nothing"), nullptr);

  // A damaged file must not end the search: both the wav and the ogg are tried, which makes two
  // complaints.
  Resources::Provide("Video/cut.wav", AudioClip::Load("Video/click")->file.substr(0, 30));
  Resources::Provide("Video/cut.ogg", "\1vorbisOggS");
  EXPECT_EQ(AudioClip::Load("Video/cut"), nullptr);
  EXPECT_EQ(TakeComplaints("damaged"), 2);
}

TEST(Audio, WithoutADeviceASourceStillPlaysPausesAndEnds) {
  // Set before the mixer opens, since SDL reads the variable when it starts its audio.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(Mixer::Open());

  auto& source = SceneObject::Create("player").AddComponent<AudioSource>();
  source.Play(AudioClip::Load("Video/rolldiece"));
  RunSeconds(0.4);
  source.Pause();
  // Paused time must not count. The clip lasts between 0.4 and 0.6 seconds, so after this second
  // it still has something left to play.
  RunSeconds(1);
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, TheDeviceTakesEveryClipOfTheGameAtOnce) {
  // SDL's dummy driver accepts sound and discards it, so no hardware is needed.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Mixer::Open());
  const auto paths = Resources::List("Video");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    EXPECT_NE(Mixer::Play(*AudioClip::Load(path), 1, true), Mixer::kNoVoice) << path;
  }
}

}  // namespace
}  // namespace dl::test
