/*
 * Places children along one axis in two passes: the first counts and sums the managed ones, the
 * second sets their positions. As y grows upwards, a column is filled from its top edge down.
 * Inactive and stretched children are skipped in both passes.
 */
#include "engine/widgets/layout_group.h"

#include <algorithm>

#include "engine/scene_object.h"

namespace dl {

bool LayoutGroup::Manages(const SceneObject& child) const {
  const Placement& placement = child.GetPlacement();
  return child.ActiveSelf() && LengthOf(placement.anchorMax - placement.anchorMin) == 0;
}

void LayoutGroup::SetLength(SceneObject& object, float length) const {
  Vec2 size = object.SizeDelta();
  Along(size) = length;
  object.SetSizeDelta(size);
}

void LayoutGroup::LayOut() {
  int count = 0;
  float length = 0;
  for (const auto& child : Object().Children()) {
    if (!Manages(*child)) continue;
    ++count;
    length += LengthOf(child->SizeDelta());
  }
  const float gaps = spacing_ * static_cast<float>(std::max(count - 1, 0));
  // Fitting comes before LocalRect is read, so the placing below sees the new length.
  if (fit_) SetLength(Object(), length + gaps + LengthOf(padding_.Total()));

  const Rect outer = Object().LocalRect();
  const Rect inner = outer.Inset(padding_);
  const float room = LengthOf(inner.size) - gaps;
  // `Justify` counts halves of the spare room.
  float offset = expand_ ? 0 : (room - length) * static_cast<float>(justify_) / 2;
  for (const auto& child : Object().Children()) {
    if (!Manages(*child)) continue;
    // Three children with 320 inside and a spacing of 10 get (320 - 20) / 3 = 100 each.
    if (expand_) SetLength(*child, room / static_cast<float>(count));
    const float childLength = LengthOf(child->SizeDelta());
    const float low = vertical_ ? inner.Max().y - offset - childLength : inner.min.x + offset;
    const Placement& placement = child->GetPlacement();
    Vec2 position = placement.anchoredPosition;
    // The anchored position runs from the anchor point to the child's pivot.
    Along(position) = low + childLength * LengthOf(placement.pivot) -
                      LengthOf(outer.min + outer.size * placement.anchorMin);
    child->SetAnchoredPosition(position);
    offset += childLength + spacing_;
  }
}

}  // namespace dl
