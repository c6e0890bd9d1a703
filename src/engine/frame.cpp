#include "engine/frame.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/immortal.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/motion/timeline.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "engine/task.h"

namespace dl::Frame {
namespace {

constexpr double kLongestFrame = 0.5;
constexpr double kRounding = 1e-5;

struct State {
  std::int64_t count = 0;
  double clockAtLastFrame = 0;
  double deltaTime = 0;
  double time = 0;
  Event<> began;
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
};

void AdvanceTime(State& state) {
  const double now = Clock::Seconds();
  state.deltaTime = std::clamp(now - state.clockAtLastFrame, 0.0, kLongestFrame);
  state.clockAtLastFrame = now;
  state.time += state.deltaTime;
  ++state.count;
}

void RunPosted(State& state) {
  std::unique_lock lock(state.postedMutex);
  const auto actions = std::exchange(state.posted, {});
  lock.unlock();
  for (const auto& action : actions) Guarded(action);
}

}  // namespace

void Step() {
  State& state = Immortal<State>();
  AdvanceTime(state);
  Log::DeliverQueued();
  RunPosted(state);
  state.began.RaiseGuarded();

  Component::StartPending();
  Input::Dispatch();
  Component::UpdateAll();
  Timeline::StepAll();
  StepRoutines();
  SettleTasks();

  // What appeared during this frame starts before it is first drawn.
  Component::StartPending();
  Stage::LayOut();
  SweepRoutines();
  Scene::FreeDestroyed();
}

std::int64_t Count() {
  return Immortal<State>().count;
}

float DeltaTime() {
  return static_cast<float>(Immortal<State>().deltaTime);
}

double Time() {
  return Immortal<State>().time;
}

bool HasReached(double time) {
  return Time() + kRounding >= time;
}

Event<>& Began() {
  return Immortal<State>().began;
}

void Post(std::function<void()> action) {
  State& state = Immortal<State>();
  const std::lock_guard lock(state.postedMutex);
  state.posted.push_back(std::move(action));
}

}  // namespace dl::Frame
