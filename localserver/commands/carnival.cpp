// The carnival's tasks and boxes. What was earned can be claimed after the seven days, too: the
// lobby goes on showing its red dot until it is.
#include "localserver/calendar.h"
#include "localserver/commands/groups.h"

namespace dl::server {
namespace {

constexpr const char* kCarnival = "carnival";

/// The key of the carnival's record that counts the claimed tasks.
constexpr const char* kPoints = "0";

// The values of a task's `tar`.
constexpr int kFromRole = 1;
constexpr int kFromToday = 10;
constexpr int kFromAllDays = 100;

int Progress(const Player& player, const CarnivalTaskRow& task) {
  if (task.tar == kFromRole) return player.Role(task.key);
  if (task.tar == kFromToday) return player.Today(task.key);
  return task.tar == kFromAllDays ? player.SumOverDays(task.key) : 0;
}

/// 1 on the day of the role's creation.
std::int64_t CarnivalDay(const Call& call) {
  const auto created = call.player->Data().role.TryGet<std::int64_t>("time");
  return (call.now - StartOfDay(created)) / kDayMillis + 1;
}

/// Pays a task or a box, once. The client reads the payload of both as text.
JsonData Claim(Player& player, const auto& row, bool earned) {
  const std::string key = std::to_string(row.id);
  Require(player.Activity(kCarnival, key) == 0, error::kRewardClaimed);
  Require(earned, error::kRewardNotEarned);
  player.AddActivity(kCarnival, key, 1);
  player.GiveAll(row.item, "carnival " + key);
  return "ok";
}

JsonData ClaimTask(Call& call) {
  const auto& task = call.Row(call.tables.carnivalTask, "id");
  const bool earned = task.day <= CarnivalDay(call) && Progress(*call.player, task) >= task.val;
  call.player->AddActivity(kCarnival, kPoints, 1);
  return Claim(*call.player, task, earned);
}

JsonData ClaimBox(Call& call) {
  const auto& box = call.Row(call.tables.carnivalStep, "id");
  return Claim(*call.player, box, call.player->Activity(kCarnival, kPoints) >= box.id);
}

}  // namespace

Commands CarnivalCommands() {
  return {{"/active/carnival/submit", Access::Role, ClaimTask},
          {"/active/carnival/reward", Access::Role, ClaimBox}};
}

}  // namespace dl::server
