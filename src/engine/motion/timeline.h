/// The clockwork behind a `Tween` handle: a stretch of time with a delay and loops, which the frame
/// loop or an enclosing sequence moves through. Pages use engine/motion/tween.h instead.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene_object.h"

namespace dl {

/// By itself it shows nothing, and so serves as a callback at a point of a sequence.
class Timeline {
 public:
  /// Hands the timeline to the frame loop, which owns it until it ends or a sequence takes it.
  static void Start(std::shared_ptr<Timeline> timeline);
  static void StepAll();
  static void KillAllOn(const SceneObject& target);

  Timeline(Ref<SceneObject> target, double duration);
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;
  virtual ~Timeline() = default;

  bool IsActive() const;
  void Kill() { killed_ = true; }

  double delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  ///< Below 0 for no end.
  bool yoyo = false;
  std::function<void()> onComplete;

 protected:
  /// Shows the state at `position` seconds into one loop. Callbacks run only while `advancing`.
  virtual void Show(double /*position*/, bool /*advancing*/) {}
  /// Goes back to the state before a loop, ready to run it again.
  virtual void ShowStart() { Show(0, false); }
  virtual void KillOn(const SceneObject& target);

  double Duration() const { return duration_; }

 private:
  friend class SequenceTimeline;

  /// The delay and all the loops.
  double Span() const;
  /// `time` counts from the start of the delay.
  void MoveTo(double time, bool advancing);
  void ShowInLoop(double position, bool advancing);
  void Rewind();
  bool RunsBackwards() const { return yoyo && static_cast<long>(loop_) % 2 == 1; }

  Ref<SceneObject> target_;
  const Timeline* parent_ = nullptr;
  double startTime_;
  double duration_;
  double loop_ = 0;
  bool begun_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

/// Other timelines, each at its own time. It lasts until the last of them ends.
class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(SceneObject& owner) : Timeline(owner, 0) {}

  void Insert(double at, std::shared_ptr<Timeline> step);
  void Append(std::shared_ptr<Timeline> step);
  void Join(std::shared_ptr<Timeline> step) { Insert(lastAppendedAt_, std::move(step)); }
  /// A step that takes this long, shows nothing and then calls `callback`, if there is one.
  std::shared_ptr<Timeline> NewPause(double seconds, std::function<void()> callback) const;

 private:
  struct Step {
    double at = 0;
    std::shared_ptr<Timeline> timeline;

    double Begin() const { return at + timeline->delay; }
  };

  void Show(double position, bool advancing) override;
  void ShowStart() override;
  void KillOn(const SceneObject& target) override;

  std::vector<Step> steps_;  ///< In the order in which they begin.
  double lastAppendedAt_ = 0;
  double position_ = 0;
};

}  // namespace dl
