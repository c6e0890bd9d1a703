// Time windows and reward conditions of the activities.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "data/json/record_fields.h"
#include "data/tables/static_data.h"
#include "net/clock/server_time.h"
#include "shell/activity/act_manager.h"
#include "shell/player/game_info.h"

namespace dl {
namespace {

double Now() {
  return static_cast<double>(ServerTime::Tickets());
}

// Both ends belong to the window. A `kWindowIfSet` activity has no limits when start and end are
// both 0; if only one of them is 0, the ordinary comparison applies.
bool IsRunning(const ActData& act) {
  if (act.TType == ActData::kWindowIfSet && act.STime == 0 && act.ETime == 0) return true;
  return act.STime <= Now() && Now() <= act.ETime;
}

double Timestamp(std::string_view date) {
  return static_cast<double>(ServerTime::ConvertToTimestamp(ServerTime::StringToDateTime(date)));
}

}  // namespace

// `std::tie` makes tuples of references, so no string is copied. A field that is not in this list
// has no influence on equality.
bool ActItem::EqualityComparer::Equals(const ActItem& x, const ActItem& y) {
  const auto compared = [](const ActItem& item) {
    return std::tie(item.ik, item.dt, item.dk, item.dc, item.val, item.max, item.sub, item.add);
  };
  return compared(x) == compared(y);
}

// The pointer leads into `actLst`, so it must not be kept across a `resetAct`, which clears and
// refills that vector.
const ActData* ActManager::getActData(std::string_view id) const {
  const auto found = std::ranges::find(actLst, id, &ActData::_id);
  return found == actLst.end() ? nullptr : &*found;
}

int ActManager::actRemainDay(std::string_view id) const {
  const ActData* const act = getActData(id);
  if (!act) return 0;
  // With 36 hours left, 1.5 days are rounded up to 2. After the end the result is 0 or negative:
  // 36 hours too late gives -1.
  return static_cast<int>(std::ceil(TimeSpan::FromMilliseconds(act->ETime - Now()).TotalDays()));
}

// `dt` chooses the record and `dk` the field within it. A day without a record, like an unknown
// `dt`, counts as 0. The sum over all days starts at the activity's `STime`, which must therefore
// be a timestamp by now and no longer a day count.
int ActManager::actProc(const ActData& actData, const ActItem& actItem) {
  GameInfo& player = GameInfo::Stuff();
  DailyManager& days = player.dailyManager;
  switch (actItem.dt) {
    case ActItem::kPlayerRecord:
      return GetIntField(player.Role(), actItem.dk);
    case ActItem::kToday:
      return days.Today() ? GetIntField(*days.Today(), actItem.dk) : 0;
    case ActItem::kAllDays:
      return days.SumSince(ServerTime::ConvertFromTimestamp(actData.STime), actItem.dk);
    default:
      return 0;
  }
}

// `dc` chooses the comparison and `val` is the limit. A progress of 5 against a `val` of 5 meets
// all three kinds; 6 meets only `kAtLeast`. An unknown `dc` is never met.
bool ActManager::actCanReward(const ActData& actData, const ActItem& actItem) {
  const int progress = actProc(actData, actItem);
  switch (actItem.dc) {
    case ActItem::kAtLeast:
      return progress >= actItem.val;
    case ActItem::kAtMost:
      return progress <= actItem.val;
    case ActItem::kExactly:
      return progress == actItem.val;
    default:
      return false;
  }
}

bool ActManager::actDcReach(const ActData& actData, int dt, std::string_view dk, int dc) {
  // The temporary condition carries just the source and the field, because `actProc` reads nothing
  // else of it. The parameter `dc` is the limit itself, whereas `ActItem::dc` selects a kind of
  // comparison.
  return actProc(actData, {.dt = dt, .dk = std::string(dk)}) >= dc;
}

// `actFinished` has to come first: it answers for null, so `actData` is dereferenced only when
// there is an activity.
bool ActManager::actHasReward(const ActData* actData) {
  return !actFinished(actData) && std::ranges::any_of(actData->items, [&](const auto& entry) {
    return actCanReward(*actData, entry.second);
  });
}

bool ActManager::actFinished(const ActData* actData) {
  return !actData || !IsRunning(*actData) || actData->items.empty();
}

// The table's rows are converted only if no activity in `actLst` has a reward, since `||` stops at
// the first success.
bool ActManager::hasActCanReward() const {
  return std::ranges::any_of(actLst, [](const ActData& act) { return actHasReward(&act); }) ||
         std::ranges::any_of(initActStaticData(), staticActCanReward, &ActData::_id);
}

// Builds new records on each call, so the caller owns them and changes to them do not reach the
// table.
std::vector<ActData> ActManager::initActStaticData() {
  std::vector<ActData> open;
  for (const ActiveRow& row : StaticData::Stuff().ActiveTable().RowList()) {
    if (row.status == 1) open.push_back(JDad2ad(row));
  }
  return open;
}

ActData ActManager::JDad2ad(const ActiveRow& row) {
  // These three texts are markers and not dates, so they must not reach `Timestamp`; the start is
  // then 0.
  const bool hasStart = row.STime != "0" && row.STime != "1" && row.STime != "2";
  ActData act{._id = row.id,
              .sort = row.sort,
              .name = row.name,
              .desc = row.desc,
              .status = row.status,
              .TType = row.TType,
              .STime = hasStart ? Timestamp(row.STime) : 0,
              .ETime = row.ETime != "0" ? Timestamp(row.ETime) : 0,
              .skin = row.skin,
              .icon = row.icon,
              .StaticAct = true};
  MakeTimesAbsolute(act);
  return act;
}

}  // namespace dl
