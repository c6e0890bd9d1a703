#include "ui/view.h"

#include <utility>

#include "engine/scene_object.h"

namespace dl {

void View::SetActive(bool active) {
  if (!IsAlive() || std::exchange(active_, active) == active) return;
  Object().SetActive(active);
  // Switching the object runs its components' code, which may have navigated.
  if (!IsAlive() || active_ != active) return;
  Guarded([&] { active ? OnActive() : OnInactive(); });
}

}  // namespace dl
