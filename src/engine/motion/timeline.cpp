/*
 * Turns the frame clock into positions inside loops and passes them to the virtual `Show`.
 * `StepAll` moves each running timeline without a parent through `MoveTo`. A sequence does the
 * same to its steps from its own `Show`, so nested timelines share one path. All of them start in
 * one shared list, and a step taken by a sequence drops out of it at the next sweep.
 */
#include "engine/motion/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "engine/exception.h"
#include "engine/frame.h"
#include "engine/immortal.h"

namespace dl {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
/// Sums of seconds are inexact, and must not make a tween end one frame late.
constexpr double kRounding = 1e-5;

struct State {
  std::vector<std::shared_ptr<Timeline>> running;
};

}  // namespace

void Timeline::Start(std::shared_ptr<Timeline> timeline) {
  Immortal<State>().running.push_back(std::move(timeline));
}

// The count is fixed beforehand, so a timeline started by a callback waits for the next call.
// Erasing comes after the loop, which keeps the indices valid.
void Timeline::StepAll() {
  auto& running = Immortal<State>().running;
  // NOLINTNEXTLINE(modernize-loop-convert): by index, because a callback may start more.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    Timeline& timeline = *running[i];
    // The parent moves this one, and a second move from here would use the wrong clock.
    if (timeline.parent_) continue;
    try {
      timeline.MoveTo(Frame::Time() - timeline.startTime_, true);
    } catch (...) {
      timeline.Kill();
      ReportFailure(std::current_exception());
    }
  }
  std::erase_if(running,
                [](const auto& timeline) { return timeline->parent_ || !timeline->IsActive(); });
}

void Timeline::KillAllOn(const SceneObject& target) {
  for (const auto& timeline : Immortal<State>().running) timeline->KillOn(target);
}

Timeline::Timeline(Ref<SceneObject> target, double duration)
    : target_(target), startTime_(Frame::Time()), duration_(std::max(duration, 0.0)) {}

// A step ignores its own `complete_` and asks its parent, because a looping sequence may rewind a
// finished step and play it again.
bool Timeline::IsActive() const {
  return !killed_ && target_ && (parent_ ? parent_->IsActive() : !complete_);
}

void Timeline::KillOn(const SceneObject& target) {
  if (target_.Get() == &target) Kill();
}

// Endless loops of no length count as one, so the span stays finite.
double Timeline::Span() const {
  return loops < 0 && duration_ > 0 ? kNever : delay + duration_ * std::max(loops, 1);
}

// With delay 1, duration 2 and 3 loops the span is 7. At time 4.5, `played` is 3.5, which is loop
// 1 at position 1.5. At time 7 the division would give loop 3, so the end is pinned to loop 2 at
// its full duration.
void Timeline::MoveTo(double time, bool advancing) {
  if (!IsActive() || (advancing && complete_)) return;
  if (time + kRounding < delay) {
    Rewind();
    return;
  }
  begun_ = true;
  const bool atEnd = time + kRounding >= Span();
  const double played = std::max(time - delay, 0.0);
  const double loop =
      atEnd || duration_ == 0 ? std::max(loops - 1, 0) : std::floor(played / duration_);

  // Every loop that a long frame has passed is run to its end, so that no callback is missed.
  while (advancing && loop_ < loop) {
    ShowInLoop(duration_, true);
    ++loop_;
    if (!IsActive()) return;
    // A loop that runs backwards starts where the last one stopped, so it needs no jump to the
    // start.
    if (!RunsBackwards()) ShowStart();
  }
  loop_ = loop;
  ShowInLoop(atEnd ? duration_ : played - loop * duration_, advancing);

  if (!atEnd || !advancing || !IsActive()) return;
  complete_ = true;
  if (onComplete) Guarded(onComplete);
}

// In a backward loop of 2 seconds, position 0.5 shows 1.5, with callbacks off.
void Timeline::ShowInLoop(double position, bool advancing) {
  Show(RunsBackwards() ? duration_ - position : position, advancing && !RunsBackwards());
}

void Timeline::Rewind() {
  if (!std::exchange(begun_, false) || !IsActive()) return;
  loop_ = 0;
  complete_ = false;
  ShowStart();
}

void SequenceTimeline::Insert(double at, std::shared_ptr<Timeline> step) {
  if (begun_ || step->begun_ || step->parent_ || step.get() == this) {
    throw Exception("a sequence is put together of new tweens, before it begins");
  }
  if (step->Span() == kNever) throw Exception("an endless tween cannot be a step of a sequence");
  step->parent_ = this;
  duration_ = std::max(duration_, at + step->Span());
  // The key includes the delay: a step at 1 with delay 0.5 sorts at 1.5. Among equals the newcomer
  // goes last and so writes last.
  const auto place = std::ranges::upper_bound(steps_, at + step->delay, {}, &Step::Begin);
  steps_.insert(place, {at, std::move(step)});
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> step) {
  // Must come before `Join`, which reads it and then lets `Insert` lengthen `duration_`.
  lastAppendedAt_ = duration_;
  Join(std::move(step));
}

std::shared_ptr<Timeline> SequenceTimeline::NewPause(double seconds,
                                                     std::function<void()> callback) const {
  auto pause = std::make_shared<Timeline>(target_, seconds);
  pause->onComplete = std::move(callback);
  return pause;
}

void SequenceTimeline::Show(double position, bool advancing) {
  // Where two steps change one value, the one nearest in the direction of travel writes last.
  if (std::exchange(position_, position) <= position) {
    for (const Step& step : steps_) step.timeline->MoveTo(position - step.at, advancing);
    return;
  }
  for (const Step& step : std::views::reverse(steps_)) {
    const double time = position - step.at;
    // On the way back, a step whose end is still behind the position has not been reached. Moving
    // it would write its end value over that of a later step.
    if (time < step.timeline->Span()) step.timeline->MoveTo(time, false);
  }
}

void SequenceTimeline::ShowStart() {
  position_ = 0;
  // Backwards, so that the earliest start value wins: after moves from 0 to 5 and 5 to 9, the
  // value returns to 5 and then to 0.
  for (const Step& step : std::views::reverse(steps_)) step.timeline->Rewind();
}

void SequenceTimeline::KillOn(const SceneObject& target) {
  Timeline::KillOn(target);
  for (const Step& step : steps_) step.timeline->KillOn(target);
}

}  // namespace dl
