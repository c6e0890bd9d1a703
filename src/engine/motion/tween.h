/// Changing a value smoothly over time, and sequences of such changes. See docs/motion.md.
///
///     Tweens::LocalMoveX(*card, 0, 0.5F).Delay(0.2F).OnComplete([this] { reveal(); });
///
/// A tween runs from the moment it is made, and reads its start value when its delay is over. It
/// goes on while its target is hidden, and ends, without callbacks, when the target is destroyed.
#pragma once

#include <functional>
#include <memory>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/motion/ease.h"

namespace dl {

class CanvasGroup;
class Graphic;
class SceneObject;
class SequenceTimeline;
class Timeline;

/// A handle: dropping it stops nothing, and once the tween has ended its calls do nothing.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  Tween Delay(float seconds) const;
  /// `Ease::OutQuad` unless set. A sequence leaves the easing to its steps.
  Tween Eased(Ease ease) const;
  /// Plays `times` times, each from the start.
  Tween Loop(int times = kEndless) const;
  /// Plays forwards, backwards and so on; each way counts as one time.
  Tween Yoyo(int times = kEndless) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsActive() const;
  /// Stops it where it is, without callbacks.
  void Kill() const;

 private:
  friend class TweenSequence;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Timeline> timeline_;
};

/// Put together in the frame in which it is made, of tweens that already have their delay and
/// loops. On the way back of a yoyo no callbacks run.
class TweenSequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything so far.
  TweenSequence Append(const Tween& step) const;
  /// Together with the step appended last.
  TweenSequence Join(const Tween& step) const;
  /// At so many seconds from the start.
  TweenSequence Insert(float at, const Tween& step) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(std::function<void()> callback) const;

 private:
  SequenceTimeline* Steps() const;
};

namespace Tweens {

Tween LocalMove(SceneObject& target, Vec2 to, float seconds);
Tween LocalMoveX(SceneObject& target, float to, float seconds);
Tween LocalMoveY(SceneObject& target, float to, float seconds);
Tween WorldMove(SceneObject& target, Vec2 to, float seconds);
Tween Scale(SceneObject& target, float to, float seconds);
Tween Rotate(SceneObject& target, float toDegrees, float seconds);
Tween Fade(Graphic& target, float to, float seconds);
Tween Fade(CanvasGroup& target, float to, float seconds);
Tween Tint(Graphic& target, Color to, float seconds);
/// Calls `show` with the running value, last with exactly `to`. It ends with `owner`.
Tween Number(SceneObject& owner, double from, double to, float seconds,
             std::function<void(double)> show);
/// An empty sequence that ends with `owner`.
TweenSequence Sequence(SceneObject& owner);

/// Kills the tweens of the object and of its components, in sequences too, and those that it owns.
void Kill(const SceneObject& target);

}  // namespace Tweens
}  // namespace dl
