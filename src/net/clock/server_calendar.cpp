#include "net/clock/server_calendar.h"

#include <algorithm>
#include <limits>

#include "net/clock/server_time.h"

namespace dl::ServerCalendar {
namespace {

DateTime FromUnits(std::int64_t count, std::int64_t millisPerUnit) {
  const std::int64_t most = std::numeric_limits<std::int64_t>::max() / millisPerUnit;
  return ServerTime::FromMillSecond(std::clamp(count, -most, most) * millisPerUnit);
}

DateTime View(DateTime date, bool realy) {
  return realy ? date : RelativeDate(date);
}

int WeekdayOf(DateTime date, bool realy) {
  return WeekDayToIndex(View(date, realy).DayOfWeek());
}

}  // namespace

DateTime FromSecond(std::int64_t second) {
  return FromUnits(second, TimeSpan::kMillisPerSecond);
}

DateTime FromDay(std::int64_t day) {
  return FromUnits(day, TimeSpan::kMillisPerDay);
}

DateTime GetFurTimeFromMs(double timestamp) {
  return ServerTime::Now().AddMilliseconds(timestamp);
}

std::int64_t GetFurMsFromMs(double timestamp) {
  return ServerTime::ConvertToTimestamp(GetFurTimeFromMs(timestamp)) - ServerTime::timeZoneMils;
}

bool isBegin(std::int64_t sTime) {
  return ServerTime::Now() >= ServerTime::FromMillSecond(sTime);
}

bool isEnd(std::int64_t eTime) {
  return eTime != 0 && ServerTime::Now() > ServerTime::FromMillSecond(eTime);
}

bool isNowValidTime(std::int64_t sTime, std::int64_t eTime) {
  return isBegin(sTime) && !isEnd(eTime);
}

bool isNowValidTime(int sTime, int eTime) {
  return isNowValidTime(sTime * TimeSpan::kMillisPerSecond, eTime * TimeSpan::kMillisPerSecond);
}

bool isNowValidTime(std::string_view sTime, std::string_view eTime) {
  const DateTime now = ServerTime::Now();
  return (sTime.empty() || now >= ServerTime::StringToDateTime(sTime)) &&
         (eTime.empty() || now <= ServerTime::StringToDateTime(eTime));
}

int GetDayIndex(DateTime date, bool realy) {
  return GetLongDayIndex(date, realy) % 1'000'000;
}

int GetLongDayIndex(DateTime date, bool realy) {
  const DateTime day = View(date, realy);
  return day.Year() * 10'000 + day.Month() * 100 + day.Day();
}

std::int64_t GetSecondIndex(DateTime date, bool realy) {
  const DateTime time = View(date, realy);
  const int timeIndex = time.Hour() * 10'000 + time.Minute() * 100 + time.Second();
  return std::int64_t{GetDayIndex(date, realy)} * 1'000'000 + timeIndex;
}

DateTime RelativeDate(DateTime date) {
  return date.AddHours(ServerTime::hour_offset);
}

bool IsSwitchHour(int hour) {
  return hour == ServerTime::switchDayHour;
}

bool IsSwitchDay(DateTime now, DateTime last, bool realy) {
  return !IsSwitchHour(View(last, realy).Hour()) && IsSwitchHour(View(now, realy).Hour());
}

DateTime GetDayZeroPoint(DateTime date, bool realy) {
  const int startHour = realy ? 0 : ServerTime::switchDayHour;
  return date.AddHours(-startHour).Date().AddHours(startHour);
}

DateTime GetDayZeroPoint(std::int64_t ms, bool realy) {
  return GetDayZeroPoint(ServerTime::FromMillSecond(ms), realy);
}

DateTime GetNextDayZeroPoint(DateTime date, bool realy) {
  return GetDayZeroPoint(date, realy).AddDays(1);
}

DateTime GetNextDayZeroPoint(std::int64_t ms, bool realy) {
  return GetDayZeroPoint(ms, realy).AddDays(1);
}

bool IsTodayByDay(std::int64_t day, bool realy) {
  return View(FromDay(day), realy).Date() == ServerTime::Now().Date();
}

bool IsTodayBySecond(int second, bool realy) {
  return View(FromSecond(second), realy).Date() == ServerTime::Now().Date();
}

bool IsYesTodayBySecond(int second, bool realy) {
  return View(FromSecond(second), realy).Date() == ServerTime::Now().AddDays(-1).Date();
}

int BeforeDaysBySecond(int second, bool realy) {
  return (GetNextDayZeroPoint(ServerTime::Now(), realy) - FromSecond(second)).Days();
}

int GetDiffDayBySecond(int second) {
  return (FromSecond(second) - ServerTime::Now()).Days();
}

int GetDiffDayByDay(int day) {
  return (FromDay(day) - ServerTime::Now()).Days();
}

int WeekDayToIndex(int dayOfWeek) {
  return dayOfWeek == 0 ? 7 : dayOfWeek;
}

bool IsWeekday(int weekday, bool realy) {
  return WeekdayOf(ServerTime::Now(), realy) == weekday;
}

bool IsWeekday(std::string_view weekdays, DateTime date, bool realy) {
  const char digit = static_cast<char>('0' + WeekdayOf(date, realy));
  return weekdays.empty() || weekdays == "0" || weekdays.find(digit) != std::string_view::npos;
}

bool IsWeekday(std::string_view weekdays, bool realy) {
  return IsWeekday(weekdays, ServerTime::Now(), realy);
}

}  // namespace dl::ServerCalendar
