/*
 * Keeps its value as an image's fill amount, set from how far along the track the pointer is.
 */
#include "engine/widgets/slider.h"

#include "engine/scene_object.h"

namespace dl {

void Slider::SetValue(float value) {
  const float before = Value();
  fill_->SetFillAmount(value);
  // The value is read back after the fill takes it, so an unchanged result stays silent.
  if (Value() != before) onValueChanged(Value());
}

bool Slider::Catches(Vec2 point, const Rect& rect) const {
  return Interactable() && Control::Catches(point, rect);
}

bool Slider::OnPress(const Pointer& pointer) {
  if (Interactable()) OnDrag(pointer);
  return Interactable();
}

void Slider::OnDrag(const Pointer& pointer) {
  const Rect track = Object().WorldRect();
  SetValue((pointer.position.x - track.min.x) / track.size.x);
}

}  // namespace dl
