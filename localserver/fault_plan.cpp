/*
 * Chooses faults for incoming requests and blocks the threads of stalled ones. Take prefers a
 * planned fault and otherwise rolls for a random one; Stall then holds a request until it is
 * released, its deadline passes or the plan is stopped. One mutex guards all the state, and
 * waiting gives it up so that other threads can go on.
 */
#include "localserver/fault_plan.h"

#include <algorithm>
#include <chrono>

#include "engine/clock.h"
#include "localserver/refusal.h"

namespace dl::server {
namespace {

/// A little more than the client's time limit.
constexpr int kStallMillis = 21'000;

/// The game's clock may be a manual one, which wakes nobody.
constexpr std::chrono::milliseconds kClockPoll{5};

}  // namespace

bool FaultPlan::Stalled::IsWaiting() const {
  return !released && Clock::UnixMillis() < deadline;
}

void FaultPlan::Add(std::string pathPart, Fault fault, int times) {
  const std::lock_guard lock(mutex_);
  planned_.push_back({std::move(pathPart), std::move(fault), times});
}

void FaultPlan::SetPercent(int percent) {
  const std::lock_guard lock(mutex_);
  percent_ = percent;
}

// Requests that are already stalled stay held.
void FaultPlan::Clear() {
  const std::lock_guard lock(mutex_);
  planned_.clear();
  percent_ = 0;
}

std::optional<Fault> FaultPlan::Take(const Request& request) {
  const std::lock_guard lock(mutex_);
  // A resend shows that the client no longer waits for the first try.
  for (Stalled& first : stalled_) {
    if (first.request->path == request.path && first.request->netid == request.netid) {
      // A zero deadline has long passed, so the first try wakes at its next poll and is thrown
      // away.
      first.deadline = 0;
    }
  }
  for (Planned& planned : planned_) {
    // The earliest matching plan with uses left wins, and an empty path part matches every
    // request.
    if (planned.times > 0 && request.path.find(planned.pathPart) != std::string::npos) {
      --planned.times;
      return planned.fault;
    }
  }
  // Random faults strike commands only, while planned ones can also strike files. At 0 percent
  // none occurs; at 100 every command not already matched gets one.
  if (!request.isCommand || random_.Range(0, 100) >= percent_) return std::nullopt;
  const Fault choices[] = {Fault::Refuse(std::string(error::kServerBusy)), Fault::Drop(),
                           Fault::Stall(), Fault::Garble()};
  return choices[random_.Range(0, static_cast<int>(std::size(choices)))];
}

bool FaultPlan::Stall(const Request& request) {
  std::unique_lock lock(mutex_);
  // The list keeps this iterator valid while other threads add and remove their own stalls.
  const auto stall =
      stalled_.insert(stalled_.end(), {&request, Clock::UnixMillis() + kStallMillis});
  while (stall->IsWaiting() && !stopped_) changed_.wait_for(lock, kClockPoll);
  const bool released = stall->released;
  stalled_.erase(stall);
  return released;
}

int FaultPlan::StalledCount() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::ranges::count_if(stalled_, &Stalled::IsWaiting));
}

void FaultPlan::ReleaseStalled() {
  const std::lock_guard lock(mutex_);
  // A stall past its deadline is not revived, and one released earlier stays released.
  for (Stalled& stall : stalled_) stall.released = stall.released || stall.IsWaiting();
  changed_.notify_all();
}

void FaultPlan::Stop() {
  const std::lock_guard lock(mutex_);
  stopped_ = true;
  changed_.notify_all();
}

}  // namespace dl::server
