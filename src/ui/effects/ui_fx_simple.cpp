/*
 * `Awake` gathers the particle systems once, and `Play` and `isPlaying` work on that list. A
 * timer, not the particles themselves, decides when the finish is reported.
 */
#include "ui/effects/ui_fx_simple.h"

#include <algorithm>

#include "engine/motion/particle_system.h"
#include "engine/scene_object.h"

namespace dl {

void UIFxSimple::Play(bool play) {
  SetShown(play);
  if (!play) return;
  for (const auto& particles : _componentParticles) {
    // A system gathered in `Awake` may have been destroyed since.
    if (particles) particles->Play();
  }
  if (finshTime > 0) StartRoutine(AwaitFinish());
}

bool UIFxSimple::isPlaying() const {
  return IsShown() && std::ranges::any_of(_componentParticles, [](const auto& particles) {
           return particles && particles->IsPlaying();
         });
}

void UIFxSimple::Awake() {
  const auto found = Object().GetComponentsInChildren<ParticleSystem>();
  _componentParticles.assign(found.begin(), found.end());
  if (IsInitDisFx) SetShown(false);
}

Routine UIFxSimple::AwaitFinish() {
  co_yield Wait::Seconds(finshTime);
  // The delegate is emptied before it is called, so the callback can set a new one for the next
  // run.
  if (const auto finished = std::exchange(delegatePlayFinish, {})) finished();
}

}  // namespace dl
