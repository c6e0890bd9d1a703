#include "net/clock/server_time.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/strings.h"
#include "foundation/event_manager.h"
#include "foundation/event_type.h"
#include "foundation/process/process_manager.h"
#include "foundation/timer_manager.h"
#include "net/clock/server_calendar.h"

namespace dl {
namespace {

constexpr const char* kLooperName = "ServerTimeLooper";

DateTime EpochInServerZone() {
  return DateTime::UnixEpoch() + TimeSpan(ServerTime::timeZoneMils);
}

}  // namespace

ServerTime::~ServerTime() {
  ProcessManager::Instance().Remove(*this);
}

void ServerTime::ProtocolInit(double serveTime) {
  Sync(serveTime);
  Init();
}

void ServerTime::Sync(double serveTime) {
  if (serveTime == 0 && synchronised_) return;
  lastServerTime_ = curServerTime_ = EpochInServerZone().AddMilliseconds(serveTime);
  lastRealTime_ = Clock::Seconds();
  synchronised_ = true;
  initBase();
}

void ServerTime::initBase() {
  baseTime_ = EpochInServerZone();
}

DateTime ServerTime::Now() {
  const ServerTime& clock = Instance();
  return clock.lastServerTime_.AddSeconds(Clock::Seconds() - clock.lastRealTime_);
}

DateTime ServerTime::ConvertFromTimestamp(double timestamp) {
  return Instance().baseTime_.AddMilliseconds(timestamp);
}

std::int64_t ServerTime::ConvertToTimestamp(DateTime date) {
  return (date - Instance().baseTime_).TotalMilliseconds();
}

DateTime ServerTime::FromMillSecond(std::int64_t milis) {
  const DateTime base = Instance().baseTime_;
  return base + std::clamp(TimeSpan(milis), DateTime() - base, DateTime::MaxValue() - base);
}

TimeSpan ServerTime::Countdown(int targetHour) {
  const DateTime now = Now();
  if (targetHour < now.Hour()) targetHour += 24;
  return {targetHour - now.Hour(), -now.Minute(), -now.Second()};
}

DateTime ServerTime::StringToDateTime(std::string_view dateTime) {
  std::vector<int> fields;
  for (const std::string_view field : Split(Trim(dateTime), ":")) {
    fields.push_back(TryParseNumber<int>(field).value_or(-1));
  }
  if (fields.size() == 2) fields.push_back(0);
  if (fields.size() != 3 || std::ranges::min(fields) < 0) {
    throw ArgumentException(fmt::format("\"{}\" is not a time of day", dateTime));
  }
  const DateTime now = Now();
  return {now.Year(), now.Month(), now.Day(), fields[0], fields[1], fields[2]};
}

Event<DateTime>& ServerTime::TimeUpdate() {
  return Instance().timeUpdateCallBack_;
}

Event<DateTime>& ServerTime::TimeUpdateByDay() {
  return Instance().timeUpdateCallBackByDay_;
}

void ServerTime::Start() {
  lastTime_ = Now();
}

void ServerTime::Update(float /*deltaTime*/) {
  const DateTime now = Now();
  timeUpdateCallBack_(now);
  if (ServerCalendar::IsSwitchDay(now, lastTime_, true)) timeUpdateCallBackByDay_(now);
  lastTime_ = now;
}

void ServerTime::Init() {
  if (std::exchange(isInit_, true)) return;
  TimerManager& timers = TimerManager::Stuff();
  timers.Remove(kLooperName);
  timers.ScheduleTimer(
      1, [] { Instance().SendClockEvents(); }, true, kLooperName);
  // The list does not own the clock, which takes itself off when it goes.
  ProcessManager::Instance().Add(std::shared_ptr<IProcess>(this, [](IProcess*) {}));
}

void ServerTime::SendClockEvents() {
  const DateTime now = Now();
  EventManager& bus = EventManager::Instance();
  bus.SendEvent(EventKey(EVENTTYPE::TIME_SECOND_UPDATE), now);
  if (now.Hour() != curServerTime_.Hour()) {
    bus.SendEvent(EventKey(EVENTTYPE::TIME_HOUR_UPDATE), now);
    if (now.Hour() == switchDayHour) bus.SendEvent(EventKey(EVENTTYPE::SWITCH_DAY));
  }
  curServerTime_ = now;
}

}  // namespace dl
