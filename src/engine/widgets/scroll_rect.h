/// A window onto a larger child, which is dragged with momentum or turned with the wheel, and
/// springs back from beyond its ends.
#pragma once

#include "engine/scene_object.h"
#include "engine/widgets/panel.h"

namespace dl {

class ScrollRect : public Panel {
 public:
  ScrollRect() { SetColor(kClear); }

  SceneObject& Content() const { return *content_; }

  /// 1 at the top and 0 at the bottom; 1 when there is nothing to scroll.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float share);
  void StopMovement() { velocity_ = {}; }

  void Paint(Painter& painter) const override;
  bool Admits(Vec2 point, const Rect& rect) const override { return rect.Contains(point); }
  bool OnPress(const Pointer&) override;
  bool OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd() override { dragging_ = false; }
  bool OnWheel(float notchesUp) override;

  bool horizontal = false;
  bool vertical = true;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  /// The content's anchored positions that leave no gap, with a short content at the top left.
  Rect Range() const;
  /// The nearest position within `Range`, on the axes that scroll.
  Vec2 Clamped(Vec2 position) const;
  Vec2 Axes() const { return {horizontal ? 1.0F : 0.0F, vertical ? 1.0F : 0.0F}; }
  void Coast(float seconds);

  Ref<SceneObject> content_;  ///< A direct child.
  bool dragging_ = false;
  Vec2 grip_;  ///< From the finger to the content while dragging.
  Vec2 lastPosition_;
  Vec2 velocity_;

  DL_COMPONENT(ScrollRect, Panel, content_, horizontal, vertical)
};

}  // namespace dl
