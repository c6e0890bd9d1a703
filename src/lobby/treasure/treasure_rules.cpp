/*
 * Works out the draw's dates, labels and betting rules in plain functions that share no state. The
 * period number is taken apart by decimal arithmetic, and a bet belongs to a draw when both period
 * and draw number agree.
 */
#include "lobby/treasure/treasure_rules.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "data/tables/rows.h"
#include "engine/utf8.h"

namespace dl {
namespace {

constexpr int kPeriodDays = 7;
constexpr int kPlaceholderCount = 5;

}  // namespace

DateTime PeriodStart(int period) {
  // 20250322 splits into year 2025, month 3 and day 22.
  return {period / 10000, period % 10000 / 100, period % 100};
}

DateTime PeriodDeadline(int period) {
  return PeriodStart(period).AddDays(kPeriodDays);
}

std::string DrawLabel(int period, int key) {
  // Two digits are left for the draw. The sum is made in 64 bits, since a 32-bit int would
  // overflow from the year 2148 on.
  return std::to_string(std::int64_t{period} * 100 + key);
}

std::string MaskedUid(std::string_view uid) {
  std::u16string characters = Utf8::ToUtf16(uid);
  if (characters.size() < 4) return std::string(characters.size(), '*');
  // With four characters the third and fourth exist, so "1234" becomes "12**".
  return Utf8::FromUtf16(characters.replace(2, 2, u"**"));
}

std::vector<CTWinningData> PlaceholderWinners(int period) {
  std::vector<CTWinningData> winners;
  for (int key = 1; key <= kPlaceholderCount; ++key) {
    winners.push_back({.uid = "1x**65",
                       .key = key,
                       .time = period,
                       .name = "vidurIzidaz" + std::to_string(key - 1)});
  }
  return winners;
}

bool HasBetIn(const CrazyTreasureData& draw, const std::vector<CTRecordSubData>& bets) {
  return std::any_of(bets.begin(), bets.end(), [&draw](const CTRecordSubData& bet) {
    return bet.time == draw.sign && bet.key == draw.key;
  });
}

std::string_view BetRefusal(const CrazyTreasureData& draw, const TreasureRow& prize, bool hasBet,
                            int coupons) {
  // The first reason that applies wins: a player who has bet and is also short of coupons reads
  // about the bet.
  if (hasBet) return "KX_TREASURE_main_12";
  if (draw.key >= prize.max) return "KX_TREASURE_main_15";
  if (coupons < prize.item.num) return "KX_NO_ENOUGH_COUPONS";
  return {};
}

bool IsNewerBet(const CTRecordSubData& a, const CTRecordSubData& b) {
  return std::tie(a.time, a.key) > std::tie(b.time, b.key);
}

}  // namespace dl
