// The weekly draw. A week's draws follow one another at equal intervals while the house fills their
// seats. A bet's fate is drawn as it is placed, and kept secret until the week is over.
#include <algorithm>

#include <fmt/core.h>

#include "localserver/calendar.h"
#include "localserver/commands/groups.h"
#include "localserver/commands/paging.h"
#include "localserver/house.h"

namespace dl::server {
namespace {

// The states of a bet that are no `BetFate`.
constexpr int kWaiting = 1;
constexpr int kRefunded = 4;

/// The share of draws that fail to fill.
constexpr int kUnfilledPercent = 20;

struct Draw {
  TreasureRow prize;  ///< Its `id` names the period.
  int key = 0;
  int houseBets = 0;
};

/// The client takes a draw numbered `max` for the sign that the week's draws are used up.
int DrawsInWeek(const TreasureRow& prize) {
  return std::max(prize.max - 1, 1);
}

Draw CurrentDraw(const Call& call) {
  const TreasureRow prize = call.tables.PrizeOfWeek(call.now);
  const std::int64_t passed = (call.now - StartOfWeek(call.now)) * DrawsInWeek(prize);
  return {.prize = prize,
          .key = static_cast<int>(passed / kWeekMillis) + 1,
          .houseBets = static_cast<int>(passed % kWeekMillis * prize.musr / kWeekMillis)};
}

/// The bets of this machine's players in a draw, a winning one first.
JsonData BetsIn(Call& call, int period, int key) {
  return call.database.Run(
      "SELECT uid, fate FROM bets WHERE period = ? AND draw = ? ORDER BY fate DESC", {period, key});
}

bool IsUnfilled(const JsonData& bets) {
  const int fate = bets.Count() > 0 ? bets[0]["fate"].GetInt() : 0;
  return fate == static_cast<int>(BetFate::Refundable) || fate == kRefunded;
}

bool HasWinner(const JsonData& bets) {
  return bets.Count() > 0 && bets[0]["fate"].GetInt() == static_cast<int>(BetFate::Won);
}

/// Agrees with the earlier bets: a draw fills or fails for everyone, and has one winner.
BetFate DrawFate(RandomSource& random, const Draw& draw, const JsonData& earlier) {
  const bool unfilled =
      earlier.Count() > 0 ? IsUnfilled(earlier) : random.Range(0, 100) < kUnfilledPercent;
  if (unfilled) return BetFate::Refundable;
  return !HasWinner(earlier) && random.Range(0, draw.prize.musr) == 0 ? BetFate::Won
                                                                      : BetFate::Lost;
}

JsonData GetDraw(Call& call) {
  const Draw draw = CurrentDraw(call);
  const int bets = draw.houseBets + BetsIn(call, draw.prize.id, draw.key).Count();
  return JsonData::Object(
      {{"key", draw.key}, {"num", std::min(bets, draw.prize.musr)}, {"sign", draw.prize.id}});
}

JsonData PlaceBet(Call& call) {
  Player& player = *call.player;
  const Draw draw = CurrentDraw(call);
  const JsonData earlier = BetsIn(call, draw.prize.id, draw.key);
  Require(player.HasAddress(), error::kAddressMissing);
  for (const JsonData& bet : earlier.Elements()) {
    Require(bet["uid"].GetString() != player.Uid(), error::kBetPlaced);
  }
  player.Charge(draw.prize.item.id, draw.prize.item.num,
                fmt::format("bet {}-{}", draw.prize.id, draw.key));
  const BetFate fate =
      TakeScript(call.world.betScripts).value_or(DrawFate(call.world.random, draw, earlier));
  call.database.Run("INSERT INTO bets VALUES (?, ?, ?, ?)",
                    {player.Uid(), draw.prize.id, draw.key, static_cast<int>(fate)});
  return kDone;
}

JsonData RefundBet(Call& call) {
  const int period = call.Number("time");
  const int key = call.Number("key");
  const JsonData refunded = call.database.Value(
      "UPDATE bets SET fate = ? WHERE uid = ? AND period = ? AND draw = ? AND fate = ? RETURNING 1",
      {kRefunded, call.player->Uid(), period, key, static_cast<int>(BetFate::Refundable)});
  Require(!refunded.IsNone() && period < CurrentDraw(call).prize.id, error::kBetNotRefundable);
  const TreasureRow prize = call.tables.PrizeOfWeek(InstantOfDay(period));
  call.player->Give(prize.item.id, prize.item.num, fmt::format("refund {}-{}", period, key));
  return kDone;
}

JsonData ListBets(Call& call) {
  const Paging paging(call);
  const std::string uid = call.player->Uid();
  const int current = CurrentDraw(call).prize.id;
  // A bet that a clock set back has left in the future is not listed: no table row names its prize.
  const JsonData total = call.database.Value(
      "SELECT COUNT(*) FROM bets WHERE uid = ? AND period <= ?", {uid, current});
  const JsonData rows = call.database.Run(
      "SELECT CAST(rowid AS TEXT) AS _id, uid, draw AS key, period AS time, "
      "IIF(period < ?1, fate, ?2) AS val FROM bets WHERE uid = ?3 AND period <= ?1 "
      "ORDER BY period DESC, draw DESC LIMIT ?4 OFFSET ?5",
      {current, kWaiting, uid, paging.size, paging.Offset()});
  return paging.Payload(rows, total.GetInt());
}

/// The winners of last week's draws, the latest first.
JsonData ListWinners(Call& call) {
  const TreasureRow prize = call.tables.PrizeOfWeek(call.now - kWeekMillis);
  JsonData winners = JsonData::Array();
  for (int key = DrawsInWeek(prize); key >= 1 && winners.Count() < call.Number("size"); --key) {
    const JsonData bets = BetsIn(call, prize.id, key);
    if (IsUnfilled(bets)) continue;
    const HousePlayer& house = HousePlayerAt(prize.id + key);
    JsonData winner = JsonData::Object(
        {{"uid", house.uid}, {"name", house.name}, {"key", key}, {"time", prize.id}});
    if (HasWinner(bets)) {
      const Player player = Player::OfUid(call.world, bets[0]["uid"].GetString(), call.now).value();
      winner.Set("uid", player.Uid());
      winner.Set("name", player.Data().role["name"]);
    }
    winners.Add(winner);
  }
  return winners;
}

}  // namespace

Commands TreasureCommands() {
  return {{"/treasure/data", Access::Role, GetDraw},
          {"/treasure/submit", Access::Role, PlaceBet},
          {"/treasure/cancel", Access::Role, RefundBet},
          {"/treasure/record", Access::Role, ListBets},
          {"/treasure/winning", Access::Role, ListWinners}};
}

}  // namespace dl::server
