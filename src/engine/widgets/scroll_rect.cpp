/*
 * Moves a content object by its anchored position, within limits that Range works out afresh from
 * the current sizes. While a drag lasts, OnDrag sets the position and Update only measures its
 * speed. Afterwards Update hands over to Coast, which spends that speed and springs back from
 * beyond an end.
 */
#include "engine/widgets/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/frame.h"
#include "engine/graphics/draw_list.h"

namespace dl {
namespace {

constexpr float kWheelStep = 110;
constexpr float kOverdrag = 0.35F;  ///< How much of a drag beyond an end is followed.
constexpr float kStopSpeed = 12;
constexpr float kStopDistance = 0.5F;

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 20;

// The share left after a time, the same however that time is split into frames: at the spring's
// rate of 14, 0.05 s leaves about half.
float Remaining(float rate, float seconds) {
  return std::exp(-rate * seconds);
}

}  // namespace

float ScrollRect::VerticalNormalizedPosition() const {
  const Rect range = Range();
  return range.size.y > 0 ? (range.Max().y - content_->AnchoredPosition().y) / range.size.y : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float share) {
  const Rect range = Range();
  content_->SetAnchoredPosition(
      {content_->AnchoredPosition().x, Lerp(range.Max().y, range.min.y, share)});
  StopMovement();
}

void ScrollRect::Paint(Painter& painter) const {
  Panel::Paint(painter);
  painter.ClipTo(painter.rect);
}

bool ScrollRect::OnPress(const Pointer&) {
  StopMovement();
  return true;
}

bool ScrollRect::OnDragBegin(const Pointer& pointer) {
  dragging_ = true;
  lastPosition_ = content_->AnchoredPosition();
  // Measuring from pressedAt keeps the movement made between the press and the start of the drag.
  grip_ = lastPosition_ - Object().ToWorld().Unapply(pointer.pressedAt);
  StopMovement();
  return true;
}

void ScrollRect::OnDrag(const Pointer& pointer) {
  if (!dragging_) return;
  const Vec2 now = content_->AnchoredPosition();
  const Vec2 wanted = now + (Object().ToWorld().Unapply(pointer.position) + grip_ - now) * Axes();
  // Within the range both ends of the Lerp are equal; wanted 100 units beyond it, the content goes
  // only 35.
  content_->SetAnchoredPosition(Lerp(Clamped(wanted), wanted, kOverdrag));
}

bool ScrollRect::OnWheel(float notchesUp) {
  const Vec2 step = vertical ? Vec2{0, -kWheelStep} : Vec2{kWheelStep, 0};
  content_->SetAnchoredPosition(Clamped(content_->AnchoredPosition() + step * notchesUp));
  StopMovement();
  return true;
}

void ScrollRect::Update() {
  const float seconds = Frame::DeltaTime();
  if (seconds <= 0) return;
  if (dragging_) {
    const Vec2 position = content_->AnchoredPosition();
    const Vec2 speed = (position - std::exchange(lastPosition_, position)) / seconds;
    // A finger held still lets the speed fade before release: at 60 frames a second about 72% of
    // the old speed stays each frame.
    velocity_ = Lerp(speed, velocity_, Remaining(kSpeedSmoothing, seconds));
  } else {
    Coast(seconds);
  }
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollRect::Coast(float seconds) {
  const Vec2 position = content_->AnchoredPosition() + velocity_ * seconds;
  const Vec2 inside = Clamped(position);
  const bool beyondEnd = (position - inside).Length() > kStopDistance;
  // Within half a unit of the end it snaps, since the decay alone would only creep closer.
  content_->SetAnchoredPosition(beyondEnd ? Lerp(inside, position, Remaining(kSpring, seconds))
                                          : inside);
  velocity_ = velocity_ * Remaining(position != inside ? kFrictionBeyondEnd : kFriction, seconds);
  if (velocity_.Length() < kStopSpeed) StopMovement();
}

Rect ScrollRect::Range() const {
  const Rect view = Object().LocalRect();
  Placement atZero = content_->GetPlacement();
  atZero.anchoredPosition = {};
  const Rect content = atZero.TransformIn(view).Bounds(atZero.RectIn(view));
  const Vec2 excess{std::max(content.size.x - view.size.x, 0.0F),
                    std::max(content.size.y - view.size.y, 0.0F)};
  // A content 500 high in a view of 200 may rise 300 from where the tops meet. A short one has no
  // excess, so both ends of the range coincide.
  return {{view.min.x - content.min.x - excess.x, view.Max().y - content.Max().y}, excess};
}

Vec2 ScrollRect::Clamped(Vec2 position) const {
  const Rect range = Range();
  return {horizontal ? std::clamp(position.x, range.min.x, range.Max().x) : position.x,
          vertical ? std::clamp(position.y, range.min.y, range.Max().y) : position.y};
}

}  // namespace dl
