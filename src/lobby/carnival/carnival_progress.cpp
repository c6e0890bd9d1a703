#include "lobby/carnival/carnival_progress.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "data/json/record_fields.h"
#include "data/tables/static_data.h"
#include "foundation/parse.h"
#include "net/clock/server_time.h"
#include "shell/player/game_info.h"

namespace dl::Carnival {
namespace {

constexpr std::string_view kActivity = "carnival";
/// The entry of the activity's record that holds the points which unlock boxes.
constexpr int kPointsEntry = 0;
/// The red dots look no further into a day than this.
constexpr int kPlacesWatched = 7;

// The values of a task's `tar`.
constexpr int kFromRole = 1;
constexpr int kFromToday = 10;
constexpr int kFromAllDays = 100;

/// The stretches of the bar that lead up to each box.
struct Stretch {
  float start;
  float length;
};
constexpr Stretch kStretches[] = {{0, 0.26f}, {0.36f, 0.22f}, {0.68f, 0.22f}};

DateTime CreationTime() {
  return ServerTime::ConvertFromTimestamp(static_cast<double>(GameInfo::Stuff().Role().time));
}

/// Null when the player's record of the carnival has no such entry, or there is no record yet.
const int* RecordEntry(int id) {
  const ActRecord* const record = GameInfo::Stuff().actRecordManager.getRecord(kActivity);
  if (!record) return nullptr;
  const auto entry = record->val.find(std::to_string(id));
  return entry == record->val.end() ? nullptr : &entry->second;
}

/// `key` names a field, or one of the counters in the form "ws.2".
int RoleValue(const RoleData& role, std::string_view key) {
  if (key.find("ws") == std::string_view::npos) return GetIntField(role, key);
  const auto index = static_cast<std::size_t>(ParseInt(key.substr(key.find('.') + 1)));
  return index < role.ws.size() ? role.ws[index] : 0;
}

}  // namespace

int CurrentDay() {
  const TimeSpan elapsed = ServerTime::Now() - CreationTime().Date();
  return elapsed < TimeSpan() ? 0 : std::min(elapsed.Days() + 1, kDays);
}

DateTime EndTime() {
  return CreationTime().AddDays(StaticData::Stuff().BaseTable()["carnivalTime"]);
}

std::vector<const CarnivalTaskRow*> TasksOfDay(int day, int places) {
  std::vector<const CarnivalTaskRow*> tasks;
  for (int place = 1; place <= places; ++place) {
    const int id = day * 1000 + place * 100 + 1;
    if (const auto* task = StaticData::Stuff().CarnivalTaskTable().TryGet(id))
      tasks.push_back(task);
  }
  return tasks;
}

int Progress(const CarnivalTaskRow& task) {
  GameInfo& info = GameInfo::Stuff();
  switch (task.tar) {
    case kFromRole:
      return RoleValue(info.Role(), task.key);
    case kFromToday: {
      const DailyRecordData* const today = info.dailyManager.Today();
      return today ? GetIntField(*today, task.key) : 0;
    }
    case kFromAllDays:
      return info.dailyManager.SumSince(CreationTime().Date(), task.key);
    default:
      return 0;
  }
}

bool IsClaimed(int id) {
  return RecordEntry(id) != nullptr;
}

TaskState StateOf(const CarnivalTaskRow& task) {
  // Asked first: a claimed daily task stays claimed although its count starts again at midnight.
  if (IsClaimed(task.id)) return TaskState::Claimed;
  return Progress(task) >= task.val ? TaskState::Claimable : TaskState::Unfinished;
}

bool HasClaimableTask(int day) {
  return std::ranges::any_of(TasksOfDay(day, kPlacesWatched), [](const CarnivalTaskRow* task) {
    return StateOf(*task) == TaskState::Claimable;
  });
}

bool HasClaimableTask() {
  for (int day = CurrentDay(); day >= 1; --day) {
    if (HasClaimableTask(day)) return true;
  }
  return false;
}

int Score() {
  const auto& tasks = StaticData::Stuff().CarnivalTaskTable().RowList();
  return static_cast<int>(std::ranges::count_if(tasks, IsClaimed, &CarnivalTaskRow::id));
}

const CarnivalStepRow* ClaimableBox() {
  if (!GameInfo::Stuff().actRecordManager.hasRecord(kActivity)) return nullptr;
  const int* const entry = RecordEntry(kPointsEntry);
  const int points = entry ? *entry : 0;
  for (const CarnivalStepRow& box : StaticData::Stuff().CarnivalStepTable().RowList()) {
    if (box.id <= points && !IsClaimed(box.id)) return &box;
  }
  return nullptr;
}

float BarFill(int score, std::span<const CarnivalStepRow> boxes) {
  int from = 0;
  for (std::size_t i = 0; i < std::min(boxes.size(), std::size(kStretches)); ++i) {
    const int to = boxes[i].id;
    if (score < to) {
      const float share = static_cast<float>(score - from) / static_cast<float>(to - from);
      return kStretches[i].start + kStretches[i].length * share;
    }
    from = to;
  }
  return 1;
}

}  // namespace dl::Carnival
