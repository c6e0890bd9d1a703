/// An effect that a page switches on and off: the particle systems on its object and below it.
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"

namespace dl {

class ParticleSystem;

class UIFxSimple : public Component {
 public:
  /// Shows and starts the effect, or hides it.
  void Play(bool play);
  bool isPlaying() const;

  /// Whether the effect starts hidden.
  bool IsInitDisFx = true;
  /// Seconds from `Play(true)` to the call of `delegatePlayFinish`; 0 for never.
  float finshTime = 0;
  /// Called once and cleared. Hiding the effect first leaves it uncalled.
  std::function<void()> delegatePlayFinish;

 protected:
  void Awake() override;

 private:
  Routine AwaitFinish();

  std::vector<Ref<ParticleSystem>> _componentParticles;

  DL_COMPONENT(UIFxSimple, Component, IsInitDisFx, finshTime)
};

}  // namespace dl
