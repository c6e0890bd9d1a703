/// The player's day records: today's, and apart from it those of the other days.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/collections/ordered_map.h"
#include "foundation/time/date_time.h"
#include "shell/player/daily_record_data.h"

namespace dl {

struct ActCache;

/// Dates are those of the server's clock. A pointer to a record lasts until the next change.
class DailyManager {
 public:
  /// By the text of the day number.
  using Records = OrderedMap<std::string, DailyRecordData>;

  void Init(Records records);
  /// Forgets the other days. Today's record stays until the next `Init`.
  void Clean() { recordsDic_.clear(); }

  /// Begins a fresh record once the date has changed. Null before the first `Init`.
  DailyRecordData* Today();
  /// Null for a day without a record, and for today.
  const DailyRecordData* GetRecord(int dayNum) const;
  /// The day number, yyyyMMdd.
  static int GetDayIndex(DateTime date);

  /// The sum of the `int` field `key` over today and the same hour of each day before, as far back
  /// as `start`. A day without a record counts 0.
  int SumSince(DateTime start, std::string_view key);

  /// Applies a change record of the kind "daily" to today's record, if one is loaded.
  void Update(const ActCache& meta);

  /// The stored record of that day, or else a fresh one that is not stored.
  DailyRecordData GetDaily(DateTime date) const;
  /// The sums of an `int` field over this week so far and over last week. Weeks begin on Monday.
  int GetWeekRecordValue(std::string_view key);
  int GetLastWeekRecordValue(std::string_view key);
  /// From 1 for Monday to 7 for Sunday, given 0 for Sunday.
  static int WeekDayToIndex(int weekDay);

 private:
  static DailyRecordData FreshRecord(DateTime date) {
    return {.login = 1, .time = GetDayIndex(date)};
  }

  void SwitchDay();

  Records recordsDic_;
  std::optional<DailyRecordData> daily_;
};

}  // namespace dl
