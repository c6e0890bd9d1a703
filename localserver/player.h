/// One role's data for the length of a command. The calls that change it also write the change
/// records that tell the client, so the two cannot drift apart.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/json/json_mapper.h"
#include "localserver/world.h"

namespace dl::server {

constexpr int kCoins = 11001;
constexpr int kCoupons = 11003;

/// What the database keeps of a player, as JSON.
struct PlayerData {
  JsonData role = JsonData::Object();  ///< The player record, as it is sent.
  std::map<int, int> items;
  JsonData days = JsonData::Object();  ///< The day records by day number, as they are sent.
  std::map<std::string, std::map<std::string, int>> activities;
  int boosterMonth = 0;  ///< The month, as yyyymm, in which the coupon level was earned.
  std::string inviter;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (), (role, items, days, activities, boosterMonth, inviter))

class Player {
 public:
  Player(World& world, PlayerData data, std::int64_t now);

  static std::optional<Player> OfAccount(World& world, const std::string& guid, std::int64_t now);
  static std::optional<Player> OfUid(World& world, const std::string& uid, std::int64_t now);
  void Save() const;

  std::string Uid() const { return data_.role["_id"].GetString(); }
  const PlayerData& Data() const { return data_; }
  const JsonData& Changes() const { return changes_; }
  bool HasAddress() const { return data_.role.ContainsKey("address"); }
  /// The role as a login lists it.
  JsonData Summary() const;

  /// The number at a dotted path of the player record ("lv", "ws.1"); 0 when there is none.
  int Role(std::string_view path) const;
  void SetRole(const std::string& field, const JsonData& value);
  void AddRole(const std::string& field, int amount) { SetRole(field, Role(field) + amount); }

  /// The same for today's record, whose paths have one or two parts ("battle", "ad.1").
  int Today(std::string_view path) const;
  void SetToday(const std::string& path, int value);
  void AddToday(const std::string& path, int amount) { SetToday(path, Today(path) + amount); }
  /// Today's record begins, on both sides of the wire, with `login` 1 and nothing else.
  void BeginDay();
  int SumOverDays(std::string_view path) const;

  int Count(int item) const;
  /// `reason` goes into the ledger.
  void Give(int item, int amount, const std::string& reason);
  /// Refuses when the player has too few.
  void Charge(int item, int amount, const std::string& reason);
  /// Gives each entry of a table's list of rewards.
  void GiveAll(const auto& rewards, const std::string& reason) {
    for (const auto& reward : rewards) Give(reward.id, reward.num, reason);
  }
  /// The item instances, as they are sent.
  JsonData ItemList() const;

  /// 0 when the activity has no such key.
  int Activity(const std::string& activity, const std::string& key) const;
  void AddActivity(const std::string& activity, const std::string& key, int amount);

  /// Adds experience, and with it any levels and their rewards.
  void GainExperience(int amount);
  /// The coupon level rises with the coupons held, and falls back to them when a month begins.
  void ReviewBooster();
  int CouponMultiplier() const;

  /// False when the player has an inviter already.
  bool AcceptInviter(const std::string& uid);

 private:
  /// `kind` is a `key` of the table "iTypes".
  void Report(std::string_view kind, JsonData change);
  int TypeId(std::string_view kind) const;
  std::string InstanceId(int item) const;
  std::string TodayKey() const;

  World* world_;
  PlayerData data_;
  std::int64_t now_;
  JsonData changes_ = JsonData::Array();
};

}  // namespace dl::server
