/*
 * Builds timelines out of getters and setters and hands back light handles to them. `Start` gives
 * the timeline to the frame loop and keeps a weak pointer in the `Tween`, so a handle owns
 * nothing. The chained setters change the live timeline through `With`, which skips one that has
 * ended. The sequence calls lock a step's pointer and pass shared ownership on to the
 * `SequenceTimeline`.
 */
#include "engine/motion/tween.h"

#include <optional>

#include "engine/motion/timeline.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace dl {
namespace {

/// `get` and `set` may hold plain references to the target: they are not called once it is gone.
template <class Value, class Get, class Set>
class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(SceneObject& target, Value to, float seconds, Get get, Set set)
      : Timeline(target, seconds), to_(to), get_(std::move(get)), set_(std::move(set)) {}

 private:
  void Show(double position, bool /*advancing*/) override {
    // Read at the first showing and then kept, so later loops start from the same value even if
    // something else has changed the target meanwhile.
    if (!from_) from_ = get_();
    // Sets the exact target, free of rounding in the interpolation. It also catches a duration of
    // 0, which would otherwise be a divisor below.
    if (position >= Duration()) {
      set_(to_);
    } else {
      // Half a second into 2 seconds is a share of 0.25, which the easing bends before the
      // interpolation.
      set_(Lerp(*from_, to_, EasedShare(ease, static_cast<float>(position / Duration()))));
    }
  }
  // Replaces the inherited `Show(0, false)`, which at a duration of 0 would set the end value. If
  // nothing was shown yet, there is nothing to restore.
  void ShowStart() override {
    if (from_) set_(*from_);
  }

  std::optional<Value> from_;
  Value to_;
  Get get_;
  Set set_;
};

template <class Value, class Get, class Set>
Tween Start(SceneObject& target, Value to, float seconds, Get get, Set set) {
  const auto timeline = std::make_shared<ValueTimeline<Value, Get, Set>>(
      target, to, seconds, std::move(get), std::move(set));
  Timeline::Start(timeline);
  return Tween(timeline);
}

// Each step reads the whole position again and replaces one axis, so an x tween and a y tween can
// run on the same object together.
Tween LocalMoveAlong(float Vec2::*axis, SceneObject& target, float to, float seconds) {
  const auto get = [&target, axis] { return target.LocalPosition().*axis; };
  return Start(target, to, seconds, get, [&target, axis](float value) {
    Vec2 position = target.LocalPosition();
    position.*axis = value;
    target.SetLocalPosition(position);
  });
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  // The change runs before this returns, which is why `OnComplete` can capture its argument by
  // reference.
  if (IsActive()) change(*timeline_.lock());
  return *this;
}

Tween Tween::Delay(float seconds) const {
  return With([seconds](Timeline& timeline) { timeline.delay = seconds; });
}

Tween Tween::Eased(Ease ease) const {
  return With([ease](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::Loop(int times) const {
  return With([times](Timeline& timeline) { timeline.loops = times; });
}

// `Yoyo(2)` goes there and back once, so it ends on its start value.
Tween Tween::Yoyo(int times) const {
  return Loop(times).With([](Timeline& timeline) { timeline.yoyo = true; });
}

// There is one slot, so a second call replaces the first callback.
Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&callback](Timeline& timeline) { timeline.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  const auto timeline = timeline_.lock();
  return timeline && timeline->IsActive();
}

void Tween::Kill() const {
  With([](Timeline& timeline) { timeline.Kill(); });
}

// The pointer is borrowed and meant for immediate use, since the lock is released on return. It is
// null for an ended sequence, which turns the calls below into no-ops.
SequenceTimeline* TweenSequence::Steps() const {
  return IsActive() ? dynamic_cast<SequenceTimeline*>(timeline_.lock().get()) : nullptr;
}

// A step that has ended or been killed is skipped without an error, but one that has begun or
// already has a parent makes `Insert` throw.
TweenSequence TweenSequence::Append(const Tween& step) const {
  if (auto* const steps = Steps(); steps && step.IsActive()) steps->Append(step.timeline_.lock());
  return *this;
}

TweenSequence TweenSequence::Join(const Tween& step) const {
  if (auto* const steps = Steps(); steps && step.IsActive()) steps->Join(step.timeline_.lock());
  return *this;
}

// Leaves the point that `Join` uses alone, but may lengthen the sequence and so push back the next
// `Append`.
TweenSequence TweenSequence::Insert(float at, const Tween& step) const {
  if (auto* const steps = Steps(); steps && step.IsActive()) {
    steps->Insert(at, step.timeline_.lock());
  }
  return *this;
}

// The pause is not given to the frame loop, so the sequence is its sole owner. A following `Join`
// starts together with the pause, not after it.
TweenSequence TweenSequence::AppendInterval(float seconds) const {
  if (auto* const steps = Steps()) steps->Append(steps->NewPause(seconds, {}));
  return *this;
}

// A step of no length completes as soon as the sequence reaches it while advancing, and its
// completion is the callback.
TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
  if (auto* const steps = Steps()) steps->Append(steps->NewPause(0, std::move(callback)));
  return *this;
}

namespace Tweens {

Tween LocalMove(SceneObject& target, Vec2 to, float seconds) {
  return Start(target, to, seconds, std::bind_front(&SceneObject::LocalPosition, &target),
               std::bind_front(&SceneObject::SetLocalPosition, &target));
}

Tween LocalMoveX(SceneObject& target, float to, float seconds) {
  return LocalMoveAlong(&Vec2::x, target, to, seconds);
}

Tween LocalMoveY(SceneObject& target, float to, float seconds) {
  return LocalMoveAlong(&Vec2::y, target, to, seconds);
}

// The setter converts through the parent's current transform at each step, so the path holds in
// world space while the parent moves.
Tween WorldMove(SceneObject& target, Vec2 to, float seconds) {
  return Start(target, to, seconds, std::bind_front(&SceneObject::WorldPosition, &target),
               std::bind_front(&SceneObject::SetWorldPosition, &target));
}

Tween Scale(SceneObject& target, float to, float seconds) {
  return Start(target, Vec2{to, to}, seconds, std::bind_front(&SceneObject::Scale, &target),
               [&target](Vec2 scale) { target.SetScale(scale); });
}

// Angles are interpolated as plain numbers: 350 to 10 turns back through 180, not onward by 20.
Tween Rotate(SceneObject& target, float toDegrees, float seconds) {
  return Start(target, toDegrees, seconds, std::bind_front(&SceneObject::Rotation, &target),
               std::bind_front(&SceneObject::SetRotation, &target));
}

// The lifetime is that of the scene object, so `Kill` on the object finds this tween too.
Tween Fade(Graphic& target, float to, float seconds) {
  return Start(target.Object(), to, seconds, std::bind_front(&Graphic::Alpha, &target),
               std::bind_front(&Graphic::SetAlpha, &target));
}

Tween Fade(CanvasGroup& target, float to, float seconds) {
  return Start(target.Object(), to, seconds, std::bind_front(&CanvasGroup::Alpha, &target),
               std::bind_front(&CanvasGroup::SetAlpha, &target));
}

Tween Tint(Graphic& target, Color to, float seconds) {
  return Start(target.Object(), to, seconds, std::bind_front(&Graphic::GetColor, &target),
               std::bind_front(&Graphic::SetColor, &target));
}

// The start value is given, not read. When a forward loop restarts, `show` receives `from` again.
Tween Number(SceneObject& owner, double from, double to, float seconds,
             std::function<void(double)> show) {
  const auto get = [from] { return from; };
  return Start(owner, to, seconds, get, std::move(show));
}

// It is already running with a duration of 0, so if it is still empty at its first step it
// completes there.
TweenSequence Sequence(SceneObject& owner) {
  const auto timeline = std::make_shared<SequenceTimeline>(owner);
  Timeline::Start(timeline);
  return TweenSequence(timeline);
}

void Kill(const SceneObject& target) {
  Timeline::KillAllOn(target);
}

}  // namespace Tweens
}  // namespace dl
