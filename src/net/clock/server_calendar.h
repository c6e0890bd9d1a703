/// Days, weeks and windows of time on the server's clock.
///
/// Where `realy` is false, a day is the game's day, which begins at `ServerTime::switchDayHour`;
/// where it is true, a day begins at midnight.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/time/date_time.h"

namespace dl::ServerCalendar {

/// Counted from timestamp 0. A count beyond the calendar gives its first or last moment.
DateTime FromSecond(std::int64_t second);
DateTime FromDay(std::int64_t day);

/// That many milliseconds from now.
DateTime GetFurTimeFromMs(double timestamp);
/// The timestamp of that moment, less the zone's offset.
std::int64_t GetFurMsFromMs(double timestamp);

// Windows include both their ends, and one that ends at 0 never does. 64-bit values are timestamps,
// ints are seconds, and texts are times of day, where an empty one leaves its side open.

bool isBegin(std::int64_t sTime);
bool isEnd(std::int64_t eTime);
bool isNowValidTime(std::int64_t sTime, std::int64_t eTime);
bool isNowValidTime(int sTime, int eTime);
bool isNowValidTime(std::string_view sTime, std::string_view eTime);

/// The date as the numbers yyMMdd, yyyyMMdd and yyMMddHHmmss.
int GetDayIndex(DateTime date, bool realy);
int GetLongDayIndex(DateTime date, bool realy);
std::int64_t GetSecondIndex(DateTime date, bool realy);

/// The date moved so that the game's day begins at midnight.
DateTime RelativeDate(DateTime date);
bool IsSwitchHour(int hour);
/// Whether a day began between two readings of the clock that lie close together.
bool IsSwitchDay(DateTime now, DateTime last, bool realy);

/// The start of the date's day, and of the day after.
DateTime GetDayZeroPoint(DateTime date, bool realy);
DateTime GetDayZeroPoint(std::int64_t ms, bool realy);
DateTime GetNextDayZeroPoint(DateTime date, bool realy);
DateTime GetNextDayZeroPoint(std::int64_t ms, bool realy);

bool IsTodayByDay(std::int64_t day, bool realy);
bool IsTodayBySecond(int second, bool realy);
bool IsYesTodayBySecond(int second, bool realy);
/// Whole days from that moment to the end of today.
int BeforeDaysBySecond(int second, bool realy);
/// Whole days from now to that moment.
int GetDiffDayBySecond(int second);
int GetDiffDayByDay(int day);

/// Weekdays run from 1 for Monday to 7 for Sunday; this turns a `DayOfWeek` into one.
int WeekDayToIndex(int dayOfWeek);
bool IsWeekday(int weekday, bool realy);
/// Whether the text has the weekday's digit. An empty text and "0" stand for every day.
bool IsWeekday(std::string_view weekdays, DateTime date, bool realy);
bool IsWeekday(std::string_view weekdays, bool realy);

}  // namespace dl::ServerCalendar
