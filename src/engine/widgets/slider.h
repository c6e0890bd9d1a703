/// A track with a part filled from the left, for a value from 0 to 1. When it is not interactable
/// it is a plain progress bar, neither dimmed nor in the way of touches.
#pragma once

#include "engine/templates/ui_event.h"
#include "engine/widgets/control.h"

namespace dl {

class Slider : public Control {
 public:
  float Value() const { return fill_->FillAmount(); }
  /// Keeps the value within 0 to 1, and raises `onValueChanged` when that is a change.
  void SetValue(float value);

  void Affect(Painter&) const override {}
  bool Catches(Vec2 point, const Rect& rect) const override;
  bool OnPress(const Pointer& pointer) override;
  bool OnDragBegin(const Pointer&) override { return Interactable(); }
  void OnDrag(const Pointer& pointer) override;

  UiEvent<float> onValueChanged;

 private:
  Ref<Image> fill_;

  DL_COMPONENT(Slider, Control, fill_, onValueChanged)
};

}  // namespace dl
