#include "foundation/timer_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/clock.h"
#include "engine/frame.h"

namespace dl {

void TimerManager::ScheduleTimer(float delay, std::function<void()> callback, bool loop,
                                 std::string name) {
  if (delay < 0) throw Exception("delay must be not negative");
  if (delay == 0 && loop) throw Exception("can not be loop while delay is 0");
  if (!callback) return;

  const double triggerTime = Clock::Seconds() + delay;
  if (delay == 0 || loop) callback();
  if (delay == 0) return;

  if (timerPool_.empty()) timerPool_.emplace_back();
  timerPool_.front() = {std::move(name), std::move(callback), triggerTime, delay, loop};
  scheduledTimerList_.splice(scheduledTimerList_.end(), timerPool_, timerPool_.begin());
  UpdateManager::Add(*this);
}

void TimerManager::Puase(std::string_view name) {
  const auto latest = std::ranges::find(scheduledTimerList_.rbegin(), scheduledTimerList_.rend(),
                                        name, &Timer::name);
  if (latest != scheduledTimerList_.rend()) latest->isPuased = true;
}

void TimerManager::Resume(std::string_view name) {
  for (Timer& timer : scheduledTimerList_) {
    if (timer.name == name) timer.isPuased = false;
  }
}

void TimerManager::Remove(std::string_view name) {
  for (Timer& timer : scheduledTimerList_) {
    if (timer.name == name) timer.isRemoved = true;
  }
}

void TimerManager::RemoveAll() {
  for (Timer& timer : scheduledTimerList_) timer.isRemoved = true;
}

void TimerManager::Update() {
  if (scheduledTimerList_.empty()) return;
  const double now = Clock::Seconds();

  // From last to first, so that what a callback schedules lies behind the walk.
  auto timer = std::prev(scheduledTimerList_.end());
  for (std::size_t left = scheduledTimerList_.size(); left > 0; --left) {
    const auto current = left > 1 ? timer-- : timer;
    if (Tick(*current, now)) continue;
    current->triggerHandler = nullptr;
    timerPool_.splice(timerPool_.end(), scheduledTimerList_, current);
  }

  if (scheduledTimerList_.empty()) UpdateManager::Remove(*this);
}

void TimerManager::Awake() {
  // The update list alone runs the pass.
  SetEnabled(false);
}

bool TimerManager::Tick(Timer& timer, double now) {
  if (timer.isRemoved) return false;
  if (timer.isPuased) {
    timer.triggerTime += Frame::DeltaTime();
    return true;
  }
  if (now < timer.triggerTime) return true;

  timer.triggerHandler();
  timer.triggerTime += timer.delay;
  return timer.loop;
}

Task<bool> TimerManagerExtension::DelayAsync(TimerManager& timerManager, float delay) {
  const CompletionSource<bool> source;
  timerManager.ScheduleTimer(delay, [source] { source.SetResult(true); });
  return source.GetTask();
}

}  // namespace dl
