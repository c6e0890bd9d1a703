/*
 * Holds today's record in `daily_` and the other days in `recordsDic_`, keyed by day number.
 * `Today` notices a change of date, files the old record and starts a fresh one, so sums and
 * updates go through it and not straight to `daily_`. Until `Init` has run there is no record for
 * today, and sums are 0.
 */
#include "shell/player/daily_manager.h"

#include <utility>

#include "data/json/record_fields.h"
#include "net/clock/server_calendar.h"
#include "net/clock/server_time.h"
#include "net/http/net_msg.h"
#include "shell/player/change_operator.h"

namespace dl {

void DailyManager::Init(Records records) {
  recordsDic_ = std::move(records);
  daily_ = FreshRecord(ServerTime::Now());
  const int today = daily_->time;
  bool found = false;
  for (const auto& [day, record] : recordsDic_) {
    if (record.time != today) continue;
    daily_ = record;
    found = true;
  }
  // Today's record lives in `daily_` alone. A copy left here would go stale, and `GetRecord` would
  // return it.
  if (found) recordsDic_.erase(std::to_string(today));
}

DailyRecordData* DailyManager::Today() {
  if (!daily_) return nullptr;
  if (daily_->time != GetDayIndex(ServerTime::Now())) SwitchDay();
  return &*daily_;
}

void DailyManager::SwitchDay() {
  // Filed under the old record's own day, before `daily_` is overwritten.
  recordsDic_.insert_or_assign(std::to_string(daily_->time), *daily_);
  daily_ = FreshRecord(ServerTime::Now());
}

const DailyRecordData* DailyManager::GetRecord(int dayNum) const {
  const auto entry = recordsDic_.find(std::to_string(dayNum));
  return entry == recordsDic_.end() ? nullptr : &entry->second;
}

int DailyManager::GetDayIndex(DateTime date) {
  return ServerCalendar::GetLongDayIndex(date, true);
}

int DailyManager::SumSince(DateTime start, std::string_view key) {
  // First, because it files yesterday's record when the date has just changed.
  const DailyRecordData* const today = Today();
  const DateTime now = ServerTime::Now();
  if (!today || now < start) return 0;

  // Each day's record is found under its own day number, and today counts too, so no day is lost.
  int sum = GetIntField(*today, key);
  // From Monday 00:00 to Wednesday 15:00 is 2 whole days, so Monday and Tuesday are added to
  // today.
  for (int daysAgo = (now - start).Days(); daysAgo > 0; --daysAgo) {
    const DailyRecordData* const record = GetRecord(GetDayIndex(now.AddDays(-daysAgo)));
    if (record) sum += GetIntField(*record, key);
  }
  return sum;
}

void DailyManager::Update(const ActCache& meta) {
  if (meta.v.IsNone()) return;
  const std::optional<DataTreeOperator> op = ChangeOperator(meta.t);
  // An "insert" has no operator, so it ends here too.
  if (!op) throw Exception("unknown cache type: " + meta.t);
  if (DailyRecordData* const today = Today()) DataTree::Update(*today, meta.k, *op, meta.v);
}

}  // namespace dl
