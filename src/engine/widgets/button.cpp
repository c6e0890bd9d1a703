/*
 * Keeps the pressed state between touch and release, and paints the panel sunk meanwhile.
 */
#include "engine/widgets/button.h"

#include <algorithm>

namespace dl {

void Button::Paint(Painter& painter) const {
  constexpr float kLeastSink = 4;
  PaintSunk(painter, pressed_ && sinks_ ? std::max(Edge(), kLeastSink) : 0);
}

bool Button::OnPress(const Pointer&) {
  Scene::Change(pressed_, Interactable());
  return true;
}

void Button::OnRelease(bool clicked) {
  // A click needs a press that is still held: `OnDisable` clears it, so a later release does
  // nothing.
  if (Scene::Change(pressed_, false) && clicked && Interactable()) Click();
}

}  // namespace dl
