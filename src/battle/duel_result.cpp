/*
 * Judges a duel from one player's side: `DuelResultOf` finds the opponent, asks `IsDone` whether
 * their battle is over, and only then looks at the winner.
 */
#include "battle/duel_result.h"

#include "battle/battle_rules.h"
#include "net/clock/server_time.h"

namespace dl {
namespace {

bool IsDone(const BattleRoleResultData& side) {
  if (side.sc != BattleRoleResultData::kNotPlayed) return true;
  const TimeSpan sinceStart = ServerTime::Now() - ServerTime::FromMillSecond(side.st);
  // For an opponent without a score, reaching the limit exactly already counts as over.
  return sinceStart.TotalSeconds() >= BattleRules::BattleMaxTime();
}

}  // namespace

std::string OpponentOf(const std::vector<std::string>& uid, std::string_view selfUid) {
  for (const std::string& player : uid) {
    if (player != selfUid) return player;
  }
  return {};
}

DuelResult DuelResultOf(const BattleResultMsg& record, std::string_view selfUid) {
  if (record.uid.size() != 2) return DuelResult::Pending;
  const auto opponent = record.player.find(OpponentOf(record.uid, selfUid));
  if (opponent == record.player.end() || !IsDone(opponent->second)) return DuelResult::Pending;
  // Any other winner means lost; there is no draw.
  return record.win == selfUid ? DuelResult::Won : DuelResult::Lost;
}

}  // namespace dl
