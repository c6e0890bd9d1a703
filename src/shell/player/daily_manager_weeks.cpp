// Looking back over the day records by date and by week.

#include "net/clock/server_calendar.h"
#include "net/clock/server_time.h"
#include "shell/player/daily_manager.h"

namespace dl {
namespace {

DateTime StartOfThisWeek() {
  const DateTime today = ServerTime::Now().Date();
  // Wednesday is 3, and 1 - 3 goes back two days. Sunday is 7 and goes back six, to the Monday
  // that began its week.
  return today.AddDays(1 - DailyManager::WeekDayToIndex(today.DayOfWeek()));
}

}  // namespace

DailyRecordData DailyManager::GetDaily(DateTime date) const {
  const DailyRecordData* const stored = GetRecord(GetDayIndex(date));
  return stored ? *stored : FreshRecord(date);
}

int DailyManager::GetWeekRecordValue(std::string_view key) {
  return SumSince(StartOfThisWeek(), key);
}

int DailyManager::GetLastWeekRecordValue(std::string_view key) {
  // The first sum runs from last week's Monday through today, so taking off this week leaves
  // Monday to Sunday of last week.
  return SumSince(StartOfThisWeek().AddDays(-7), key) - GetWeekRecordValue(key);
}

int DailyManager::WeekDayToIndex(int weekDay) {
  return ServerCalendar::WeekDayToIndex(weekDay);
}

}  // namespace dl
