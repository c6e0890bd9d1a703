/*
 * Holds one player's data while a command works on it. A Player is restored from the JSON in the
 * players table, changed through its methods and written back by Save; without Save the changes to
 * its data are lost. Most changes also append a record to changes_, by way of Report, while Give
 * writes its ledger row at once. The World passed in must outlive the Player.
 */
#include "localserver/player.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "foundation/parse.h"
#include "localserver/calendar.h"
#include "localserver/refusal.h"

namespace dl::server {
namespace {

/// "viplevel" gives its multipliers in these.
constexpr int kMultiplierUnit = 10000;

// Follows the path one step at a time, by key in an object and by index in an array: "ws.1" takes
// "ws" and then its entry 1. A step that leads nowhere yields an empty node, on which the
// remaining steps also find nothing, so the result is 0, as it is for a value that is not an
// integer.
int NumberAt(const JsonData& node, std::string_view path) {
  const std::size_t dot = path.find('.');
  const std::string_view step = path.substr(0, dot);
  JsonData child;
  if (node.IsObject()) {
    child = node.TryGet<JsonData>(step);
  } else if (node.IsArray() && ParseInt(step) < node.Count()) {
    child = node[ParseInt(step)];
  }
  if (dot != std::string_view::npos) return NumberAt(child, path.substr(dot + 1));
  return child.IsInt() ? child.GetInt() : 0;
}

std::optional<Player> Restore(World& world, const JsonData& text, std::int64_t now) {
  // No row in the table means no such player, which is not an error here.
  if (text.IsNone()) return std::nullopt;
  return Player(world, JsonMapper::ToObject<PlayerData>(text.GetString()), now);
}

}  // namespace

Player::Player(World& world, PlayerData data, std::int64_t now)
    : world_(&world), data_(std::move(data)), now_(now) {}

std::optional<Player> Player::OfAccount(World& world, const std::string& guid, std::int64_t now) {
  return Restore(world, world.database.Value("SELECT data FROM players WHERE guid = ?", {guid}),
                 now);
}

std::optional<Player> Player::OfUid(World& world, const std::string& uid, std::int64_t now) {
  return Restore(world, world.database.Value("SELECT data FROM players WHERE uid = ?", {uid}), now);
}

void Player::Save() const {
  world_->database.Run("REPLACE INTO players VALUES (?, ?, ?)",
                       {Uid(), data_.role["guid"], JsonMapper::ToJson(data_)});
}

JsonData Player::Summary() const {
  JsonData summary = JsonData::Object();
  for (const char* field : {"_id", "name", "time", "lv"}) summary.Set(field, data_.role[field]);
  return summary;
}

int Player::Role(std::string_view path) const {
  return NumberAt(data_.role, path);
}

// Role and day changes always go out as "set", which also mends a client that missed an earlier
// one.
void Player::SetRole(const std::string& field, const JsonData& value) {
  data_.role.Set(field, value);
  Report("role", JsonData::Object({{"t", "set"}, {"k", field}, {"v", value}}));
}

int Player::Today(std::string_view path) const {
  return NumberAt(data_.days.TryGet<JsonData>(TodayKey()), path);
}

void Player::SetToday(const std::string& path, int value) {
  // A copied JsonData object shares its entries with the original, so setting a value in `record`
  // or `counts` changes the stored day. BeginDay supplies the record and the "ad" object that a
  // path such as "ad.1" goes through.
  JsonData record = data_.days[TodayKey()];
  if (const std::size_t dot = path.find('.'); dot == std::string::npos) {
    record.Set(path, value);
  } else {
    JsonData counts = record[path.substr(0, dot)];
    counts.Set(path.substr(dot + 1), value);
  }
  Report("daily", JsonData::Object({{"t", "set"}, {"k", path}, {"v", value}}));
}

// Sends no change record, because the client starts its day with the same values. Later calls on
// the same day do nothing, so counts are kept.
void Player::BeginDay() {
  if (data_.days.ContainsKey(TodayKey())) return;
  data_.days.Set(TodayKey(), JsonData::Object({{"_id", Uid() + "-" + TodayKey()},
                                               {"uid", Uid()},
                                               {"time", DayNumber(now_)},
                                               {"login", 1},
                                               {"ad", JsonData::Object()}}));
}

int Player::SumOverDays(std::string_view path) const {
  int sum = 0;
  for (const auto& [day, record] : data_.days.Members()) sum += NumberAt(record, path);
  return sum;
}

int Player::Count(int item) const {
  return data_.items.contains(item) ? data_.items.at(item) : 0;
}

// Does not check for a negative result; Charge does that before it calls here.
void Player::Give(int item, int amount, const std::string& reason) {
  if (amount == 0) return;
  data_.items[item] += amount;
  world_->database.Run("INSERT INTO ledger VALUES (?, ?, ?, ?, ?)",
                       {Uid(), item, amount, reason, now_});
  // Comes after the change, since "r" is the new total. Taking 2 from 5 is reported as "sub" with
  // "v" 2 and "r" 3.
  Report("item", JsonData::Object({{"t", amount > 0 ? "add" : "sub"},
                                   {"k", "val"},
                                   {"v", std::abs(amount)},
                                   {"r", Count(item)},
                                   {"id", std::to_string(item)},
                                   {"_id", InstanceId(item)}}));
}

// Takes a positive amount, and throws before anything has changed.
void Player::Charge(int item, int amount, const std::string& reason) {
  Require(Count(item) >= amount,
          item == kCoupons ? error::kCouponsNotEnough : error::kItemNotEnough);
  Give(item, -amount, reason);
}

JsonData Player::ItemList() const {
  JsonData list = JsonData::Array();
  for (const auto& [item, count] : data_.items) {
    // An item that was used up stays in the map with 0, but is not listed.
    if (count == 0) continue;
    list.Add(JsonData::Object({{"id", item},
                               {"_id", InstanceId(item)},
                               {"uid", Uid()},
                               {"val", count},
                               {"bag", TypeId("item")}}));
  }
  return list;
}

int Player::Activity(const std::string& activity, const std::string& key) const {
  const auto record = data_.activities.find(activity);
  // Looks the key up without operator[], which would add empty entries.
  const bool known = record != data_.activities.end() && record->second.contains(key);
  return known ? record->second.at(key) : 0;
}

void Player::AddActivity(const std::string& activity, const std::string& key, int amount) {
  // The sum yields the new total, which goes out as "r" beside the amount added.
  const int result = data_.activities[activity][key] += amount;
  Report("active",
         JsonData::Object(
             {{"t", "add"}, {"k", "val." + key}, {"v", amount}, {"r", result}, {"id", activity}}));
}

void Player::GainExperience(int amount) {
  AddRole("exp", amount);
  const auto& levels = world_->GetTables().level;
  // Experience is never used up, so the table's `exp` is a total. If levels 2 and 3 ask for 100
  // and 250, a player at level 1 who reaches 290 gains both, each with its own reward. The loop
  // ends at the last level of the table.
  for (int next = Role("lv") + 1; levels.ContainsKey(next) && levels[next].exp <= Role("exp");
       ++next) {
    SetRole("lv", next);
    GiveAll(levels[next].item, fmt::format("level {}", next));
  }
}

void Player::ReviewBooster() {
  const int month = DayNumber(now_) / 100;
  // The exchange stores the current month and returns the previous one. Within a month the search
  // starts from the level held, so spending coupons does not lower it; in a new month it starts
  // from 1. A new player's month of 0 matches none.
  int level = std::exchange(data_.boosterMonth, month) == month ? Role("cvip") : 1;
  for (const auto& row : world_->GetTables().viplevel.RowList()) {
    if (Count(kCoupons) >= row.coupon) level = std::max(level, row.id);
  }
  if (level != Role("cvip")) SetRole("cvip", level);
}

int Player::CouponMultiplier() const {
  // Rounds up to a whole multiplier: 10000 gives 1 and 15000 gives 2.
  return (world_->GetTables().viplevel[Role("cvip")].multi + kMultiplierUnit - 1) / kMultiplierUnit;
}

// The first inviter stays for good, even if the same one is offered again.
bool Player::AcceptInviter(const std::string& uid) {
  if (!data_.inviter.empty()) return false;
  data_.inviter = uid;
  return true;
}

void Player::Report(std::string_view kind, JsonData change) {
  change.Set("b", TypeId(kind));
  changes_.Add(std::move(change));
}

int Player::TypeId(std::string_view kind) const {
  for (const auto& row : world_->GetTables().iTypes.RowList()) {
    if (row.key == kind) return row.id;
  }
  // A plain Exception and not a Refusal, since the fault lies in the tables and not in what the
  // player asked.
  throw Exception(fmt::format("The table iTypes has no row for {}", kind));
}

// Built from the player and the item alone, so ItemList and the change records name the same
// instance.
std::string Player::InstanceId(int item) const {
  return fmt::format("{}-{}", Uid(), item);
}

// Rests on the time given at construction, so a command that runs past midnight stays within one
// day.
std::string Player::TodayKey() const {
  return std::to_string(DayNumber(now_));
}

}  // namespace dl::server
