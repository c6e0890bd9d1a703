/// A panel that the player works. It is clear until it is given a colour, is easy to hit however
/// small it looks, and is dimmed while it is not interactable.
#pragma once

#include "engine/widgets/panel.h"

namespace dl {

class Control : public Panel {
 public:
  /// The least width and height of a touch area.
  static constexpr float kMinTouchSize = 88;

  Control() { SetColor(kClear); }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { Scene::Change(interactable_, interactable); }

  /// The area that takes touches, for an object with that rectangle.
  static Rect TouchArea(const Rect& rect);

  void Affect(Painter& painter) const override;
  bool Catches(Vec2 point, const Rect& rect) const override;

 private:
  bool interactable_ = true;

  DL_COMPONENT(Control, Panel, interactable_)
};

}  // namespace dl
