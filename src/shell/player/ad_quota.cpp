// How many rewarded ads the day's quota still allows.

#include <algorithm>

#include "data/tables/static_data.h"
#include "net/clock/server_time.h"
#include "shell/player/daily_record_data.h"
#include "shell/player/game_info.h"

namespace dl {

int ADTIme::remainTimes() {
  constexpr int kAdsInTurn = 5;
  const KeyValueTable<float>& base = StaticData::Stuff().BaseTable();
  const int max = static_cast<int>(base["adMaxNum"]);
  const int turn = static_cast<int>(base["adTurnNum"]);

  const DailyRecordData* const today = GameInfo::Stuff().dailyManager.Today();
  if (!today || !today->adTime) return turn;
  const ADTIme& quota = *today->adTime;
  if (quota.time >= max) return 0;
  if (quota.time == 0) return turn;
  // With `adTurnNum` at 5, 3 counted ads leave 5 - 3 = 2. After 5 or 10 the result is 5, which
  // marks a finished turn, and the wait below decides.
  if (const int left = turn - quota.time % kAdsInTurn; left != kAdsInTurn) return left;

  const TimeSpan wait =
      TimeSpan::FromSeconds(base["adRefreshTime"]) - TimeSpan::FromHours(quota.reduceTime);
  const TimeSpan waited = ServerTime::Now() - ServerTime::FromMillSecond(quota.lastTime);
  // The hours taken off can push the wait below zero, and it then counts as none: 7200 seconds
  // less 3 hours is -1 hour.
  return waited < std::max(wait, TimeSpan()) ? 0 : kAdsInTurn;
}

}  // namespace dl
