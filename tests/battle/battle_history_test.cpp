/*
 * Checks that LatestFirst sorts battles by the given player's own start, newest first, and drops
 * rows that have none.
 */
#include "battle/battle_history.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(BattleHistory, RowsGoByThePlayersOwnStartAndThoseWithoutOneAreLeftOut) {
  // The rival's starts point the other way: sorting by them would put 'early' (900) first and
  // 'late' (1) last.
  const std::vector<BattleResultMsg> rows{
      {.id = "early", .player = {{"rival", {.st = 900}}, {"me", {.st = 100}}}},
      {.id = "not mine", .player = {{"rival", {.st = 500}}}},
      {.id = "late", .player = {{"rival", {.st = 1}}, {"me", {.st = 5'000'000'000}}}},
      {.id = "between", .player = {{"me", {.st = 200}}}}};

  std::vector<std::string> ids;
  for (const BattleResultMsg& row : LatestFirst(rows, "me")) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"late", "between", "early"}));
}

}  // namespace
}  // namespace dl
