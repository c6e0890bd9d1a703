#include "engine/component.h"

#include <vector>

#include "engine/frame.h"
#include "engine/immortal.h"
#include "engine/scene.h"
#include "engine/scene_object.h"

namespace dl {
namespace {

struct Schedule {
  std::vector<Ref<Component>> toStart;
  std::vector<Ref<Component>> toUpdate;
};

Routine Repeat(float delay, float interval, std::function<void()> call) {
  for (double due = Frame::Time() + delay;; due += interval) {
    co_yield Wait::Seconds(static_cast<float>(due - Frame::Time()));
    Guarded(call);
  }
}

}  // namespace

const std::string& Component::Name() const {
  return object_->Name();
}

bool Component::IsShown() const {
  return object_->ActiveSelf();
}

void Component::SetShown(bool shown) {
  object_->SetActive(shown);
}

void Component::SetEnabled(bool enabled) {
  if (Scene::Change(enabled_, enabled)) SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return StartRoutine({}, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  if (!object_->ActiveInHierarchy()) return {};
  hostedRoutines_ = true;
  return RunRoutine(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
  StopRoutines(*this, name);
}

void Component::StopAllRoutines() {
  if (std::exchange(hostedRoutines_, false)) StopRoutines(*this);
}

void Component::InvokeRepeating(std::string name, float delay, float interval,
                                std::function<void()> call) {
  StartRoutine(std::move(name), Repeat(delay, interval, std::move(call)));
}

void Component::StartPending() {
  auto& toStart = Immortal<Schedule>().toStart;
  // NOLINTNEXTLINE(modernize-loop-convert): a start may add to the list.
  for (std::size_t i = 0; i < toStart.size(); ++i) {
    Component* const component = toStart[i].Get();
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    Guarded([component] { component->Start(); });
  }
  toStart.clear();
}

void Component::UpdateAll() {
  auto& toUpdate = Immortal<Schedule>().toUpdate;
  // NOLINTNEXTLINE(modernize-loop-convert): an update may add to the list.
  for (std::size_t i = 0, count = toUpdate.size(); i < count; ++i) {
    Component* const component = toUpdate[i].Get();
    if (component && component->running_ && component->started_) {
      Guarded([component] { component->Update(); });
    }
  }
  std::erase_if(toUpdate, [](const Ref<Component>& component) {
    if (!component) return true;
    component->listedForUpdate_ = component->running_ && component->wantsUpdate_;
    return !component->listedForUpdate_;
  });
}

void Component::Wake() {
  if (!IsAlive() || std::exchange(awake_, true)) return;
  Guarded([this] { Awake(); });
}

void Component::SyncRunning() {
  const bool active = object_->ActiveInHierarchy();
  if (!active) StopAllRoutines();
  const bool shouldRun = active && awake_ && enabled_;
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (!shouldRun) {
    Guarded([this] { OnDisable(); });
    return;
  }
  Schedule& schedule = Immortal<Schedule>();
  if (!started_) schedule.toStart.emplace_back(this);
  if (wantsUpdate_ && !std::exchange(listedForUpdate_, true)) schedule.toUpdate.emplace_back(this);
  Guarded([this] { OnEnable(); });
}

void Component::End() {
  if (std::exchange(awake_, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace dl
