/// The server's clock, by which the whole game tells the time. Replies set it, and between them it
/// runs on the device's monotonic time.
///
/// Dates are those of the server's zone, UTC+8; timestamps are milliseconds since 1970-01-01 UTC.
/// Until the first reply both count from the year 1 and mean nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/event.h"
#include "foundation/process/process.h"
#include "foundation/single.h"
#include "foundation/time/date_time.h"

namespace dl {

class ServerTime : public Single<ServerTime>, public IProcess {
 public:
  static constexpr int timeZone = 8;
  static constexpr std::int64_t timeZoneMils = timeZone * TimeSpan::kMillisPerHour;
  /// The hour at which the game's day begins, and the shift that makes that hour midnight.
  static constexpr int switchDayHour = 0;
  static constexpr int hour_offset = 0;

  ~ServerTime() override;

  /// Sets the clock from a reply and, the first time, starts the clock's events on the bus.
  void ProtocolInit(double serveTime);
  /// A time of 0 stands for a reply without one, and leaves a clock that has been set alone.
  void Sync(double serveTime);
  /// Makes timestamps and dates convertible without setting the clock.
  void initBase();
  bool IsInit() const { return isInit_; }

  static DateTime Now();
  /// The timestamp of `Now`.
  static std::int64_t Tickets() { return ConvertToTimestamp(Now()); }
  static std::int64_t GetTimeZoneMs() { return timeZoneMils; }

  static DateTime ConvertFromTimestamp(double timestamp);
  static std::int64_t ConvertToTimestamp(DateTime date);
  /// Like `ConvertFromTimestamp`, but a value beyond the calendar gives its first or last moment.
  static DateTime FromMillSecond(std::int64_t milis);

  /// The time left until that hour, today or else tomorrow; 24 is the coming midnight.
  static TimeSpan Countdown(int targetHour);
  /// Today at "hh:mm" or "hh:mm:ss". Any other text throws.
  static DateTime StringToDateTime(std::string_view dateTime);

  // As a process. These events are raised only while somebody ticks the `ProcessManager`.

  static Event<DateTime>& TimeUpdate();
  static Event<DateTime>& TimeUpdateByDay();
  void Start() override;
  void Update(float deltaTime) override;
  void End() override {}
  bool IsFinished() override { return false; }

 private:
  void Init();
  void SendClockEvents();

  DateTime baseTime_;  ///< The date of timestamp 0.
  DateTime lastServerTime_;
  double lastRealTime_ = 0;  ///< The device's time when the server's was `lastServerTime_`.
  DateTime curServerTime_;   ///< As of the last one-second tick or reply.
  DateTime lastTime_;        ///< As of the last process tick.
  bool synchronised_ = false;
  bool isInit_ = false;
  Event<DateTime> timeUpdateCallBack_;
  Event<DateTime> timeUpdateCallBackByDay_;
};

}  // namespace dl
