#include "ui/audio/audio_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/frame.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "foundation/tasks/coroutine_manager.h"

namespace dl::AudioManager {
namespace {

/// One sound effect, from its start until the sweep takes its player back.
struct AudioTask {
  const AudioClip* clip = nullptr;
  Ref<AudioSource> player;
  double deadTime = 0;
  std::int64_t startFrame = 0;
  Parameter parameter = Parameter::MutiTask;
  bool destroy = false;
};

struct State {
  State();

  Ref<SceneObject> root = SceneObject::Create("AudioServiceRoot");
  Ref<AudioSource> bgmPlayer;
  Ref<AudioSource> subBgmPlayer;
  /// Only a handful at a time, so the policies search them instead of keeping maps beside them.
  std::vector<AudioTask> audioTasks;
  std::vector<Ref<AudioSource>> playerPool;
  bool seSettingOpen = true;
  bool bgmSettingOpen = true;
};

AudioSource& NewPlayer(const std::string& name) {
  return SceneObject::Create(name, &*Immortal<State>().root).AddComponent<AudioSource>();
}

AudioSource& TakePlayer(const std::string& name) {
  auto& pool = Immortal<State>().playerPool;
  if (pool.empty()) return NewPlayer(name);
  AudioSource& player = *pool.back();
  pool.pop_back();
  player.Object().SetName(name);
  player.SetShown(true);
  return player;
}

void PutPlayer(AudioSource& player) {
  player.SetShown(false);
  Immortal<State>().playerPool.emplace_back(player);
}

Routine UpdateAsyn() {
  for (;;) {
    co_yield Wait::NextFrame();
    std::erase_if(Immortal<State>().audioTasks, [](const AudioTask& task) {
      const bool over = task.destroy || Frame::HasReached(task.deadTime);
      if (over) PutPlayer(*task.player);
      return over;
    });
  }
}

State::State() {
  root->AddComponent<AudioListener>();
  root->KeepAcrossScenes();
  CoroutineManager::Create(UpdateAsyn());
}

bool IsSingle(Parameter parameter) {
  return parameter == Parameter::SingleTaskEarly || parameter == Parameter::SingleTaskLater;
}

/// The playing copy of the clip that a new start under this policy has to reckon with.
AudioTask* FindRival(const AudioClip& clip, Parameter parameter) {
  auto& tasks = Immortal<State>().audioTasks;
  const auto rival = std::ranges::find_if(tasks, [&](const AudioTask& task) {
    if (task.clip != &clip || task.destroy) return false;
    if (parameter != Parameter::FrameOnce) return IsSingle(parameter) && IsSingle(task.parameter);
    return task.parameter == Parameter::FrameOnce && task.startFrame == Frame::Count();
  });
  return rival == tasks.end() ? nullptr : &*rival;
}

const AudioClip* LoadClip(std::string_view name) {
  return AudioClip::Load(fmt::format("Video/{}", name));
}

AudioSource& MusicPlayer(Ref<AudioSource>& player, const char* name) {
  if (!player) player = TakePlayer(name);
  return *player;
}

AudioSource& BgmPlayer() {
  return MusicPlayer(Immortal<State>().bgmPlayer, "BgmPlayer");
}

AudioSource& SubBgmPlayer() {
  return MusicPlayer(Immortal<State>().subBgmPlayer, "SubBgmPlayer");
}

void PlayMusic(AudioSource& player, const AudioClip* clip, float volume) {
  player.SetVolume(volume);
  player.Play(clip, /*loop=*/true);
}

void PlayMusic(AudioSource& player, std::string_view bgm, float volume) {
  Log::Info(fmt::format("play:{}", bgm));
  PlayMusic(player, LoadClip(bgm), Immortal<State>().bgmSettingOpen ? volume : 0);
}

void SwitchMusic(bool on) {
  State& state = Immortal<State>();
  state.bgmSettingOpen = on;
  for (const auto& player : {state.bgmPlayer, state.subBgmPlayer}) {
    if (player) player->SetVolume(on ? 1 : 0);
  }
}

}  // namespace

void PlaySe(std::string_view se, float volume) {
  if (Immortal<State>().seSettingOpen) Play(LoadClip(se), volume, Parameter::FrameOnce);
}

void Play(const AudioClip* clip, float volume, Parameter parameter) {
  if (!clip) return;
  if (AudioTask* const rival = FindRival(*clip, parameter)) {
    if (parameter != Parameter::SingleTaskLater) return;
    rival->player->Stop();
    rival->destroy = true;
  }
  AudioSource& player = TakePlayer(clip->name);
  player.SetVolume(volume);
  player.Play(clip);
  Immortal<State>().audioTasks.push_back(
      {clip, player, Frame::Time() + clip->length, Frame::Count(), parameter});
}

void PlayBgm(std::string_view bgm, float volume) {
  PlayMusic(BgmPlayer(), bgm, volume);
}

void PlayBgm(const AudioClip* clip, float volume) {
  PlayMusic(BgmPlayer(), clip, volume);
}

void StopBgm() {
  BgmPlayer().Stop();
}

void PauseBgm() {
  BgmPlayer().Pause();
}

void ResumeBgm() {
  BgmPlayer().Resume();
}

void PlaySubBgm(std::string_view bgm, float volume) {
  PlayMusic(SubBgmPlayer(), bgm, volume);
}

void PlaySubBgm(const AudioClip* clip, float volume) {
  PlayMusic(SubBgmPlayer(), clip, volume);
}

void StopSubBgm() {
  SubBgmPlayer().Stop();
}

void PauseSubBgm() {
  SubBgmPlayer().Pause();
}

void ResumeSubBgm() {
  SubBgmPlayer().Resume();
}

void openBGM() {
  SwitchMusic(true);
}

void closeBGM() {
  SwitchMusic(false);
}

void openSE() {
  Immortal<State>().seSettingOpen = true;
}

void closeSE() {
  Immortal<State>().seSettingOpen = false;
}

float Volume() {
  return AudioListener::Volume();
}

void SetVolume(float volume) {
  AudioListener::SetVolume(volume);
}

}  // namespace dl::AudioManager
