/// Plays named clips on its object and on those below it, one clip at a time. See docs/motion.md.
/// Deactivating the object stops it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/motion/animation_clip.h"
#include "engine/templates/ui_event.h"

namespace dl {

class Animation : public Component {
 public:
  /// Plays the first of `clips`, the default one.
  void Play();
  /// Plays one of `clips` from its start, which shows at once. A clip that does not loop stays in
  /// its last pose. Throws when the clip, or a part or handler that it names, is not there.
  void Play(std::string_view name);
  /// Puts back what the last clip changed, except what other code has changed since.
  void Stop();
  bool IsPlaying() const { return playing_ != nullptr; }

  std::vector<const AnimationClip*> clips;
  bool playOnEnable = false;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  /// A track with the object that it moves.
  struct Binding {
    const AnimationClip::Track* track = nullptr;
    Ref<SceneObject> target;
    AnimationClip::Value rest;
    AnimationClip::Value shown;
  };

  void Begin(const AnimationClip& clip);
  void Pose(float time);
  /// Calls the events that are due in this round; false when one of them stopped or replaced it.
  bool RaiseEvents();

  const AnimationClip* playing_ = nullptr;
  std::vector<Binding> bindings_;
  std::vector<BoundHandler> handlers_;  ///< One for each of the clip's events.
  double roundStart_ = 0;
  std::size_t nextEvent_ = 0;
  unsigned stops_ = 0;

  DL_COMPONENT(Animation, Component, clips, playOnEnable)
};

}  // namespace dl
