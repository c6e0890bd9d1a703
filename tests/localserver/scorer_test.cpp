/*
 * Checks the scoring rules on hand-made boards, then the strength of the computer opponent over
 * many duels. Replay() turns dice and steps into a board, or into nothing when the steps are not
 * possible, and Total() adds the time bonus. WinPercent() instead drives a Board die by die with a
 * lane picker and compares the result with the score PlayForHouse() reaches on the same dice.
 */
#include "localserver/scorer.h"

#include <gtest/gtest.h>

#include "localserver/house.h"
#include "localserver/tables.h"

namespace dl::server {
namespace {

/// A decimal place for each kind of points, so that a total shows what was earned.
constexpr ScoringRules kRules = {.lives = 2,
                                 .seconds = 180,
                                 .pointsPerSecond = 1'000'000,
                                 .finish = 1,
                                 .luck = 10,
                                 .bust = 100,
                                 .sixDiceFinish = 1000,
                                 .sevenDiceFinish = 10'000,
                                 .combo = 100'000};

TEST(Scorer, TotalsFollowTheRules) {
  // No real total is negative, so -1 can mark the steps that Replay() must reject.
  constexpr int kImpossible = -1;
  const struct {
    const char* what;
    std::vector<int> dice;
    std::vector<int> steps;
    int total;
  } cases[] = {
      {"a six does not finish", {6}, {1}, 1'000'000},
      {"seven cells do", {3, 4}, {2, 2}, 1'000'001},
      {"luck on the first die is a combo", {0}, {4}, 1'100'011},
      {"finishes in a row, on any lanes", {6, 5, 1, 2}, {1, 2, 1, 2}, 1'100'002},
      {"a bust ends a combo", {6, 6, 1, 6, 0}, {1, 2, 1, 2, 3}, 1'000'112},
      {"luck as the sixth die", {1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1}, 1'001'010},
      {"seven ones", {1, 1, 1, 1, 1, 1, 1}, {3, 3, 3, 3, 3, 3, 3}, 1'010'000},
      {"no time bonus without lives", {6, 6, 6, 6, 1}, {1, 1, 1, 1}, 200},
      {"a step after the last life", {6, 6, 6, 6, 1}, {1, 1, 1, 1, 1}, kImpossible},
      {"more steps than dice", {1}, {1, 1}, kImpossible},
      {"no such lane", {1, 1}, {1, 5}, kImpossible},
  };
  // Each total assumes one second left, worth 1'000'000. Luck on the first die gives 1 for the
  // finish, 10 for luck and 100'000 for the combo. In the bust case lane 1 finishes, lane 2 goes
  // bust at 6 + 6 and luck finishes lane 3: 2 + 100 + 10, and no combo. A finish with six or seven
  // dice pays its own points in place of the 1. Two busts use up both lives, and the time bonus
  // with them.
  for (const auto& c : cases) {
    const std::optional<Board> board = Replay(kRules, c.dice, c.steps);
    EXPECT_EQ(board ? board->Total(1) : kImpossible, c.total) << c.what;
  }
}

/// The percentage of duels won by a player who takes 3.8 seconds a die, finishes
/// included, and picks lanes with `pick`.
int WinPercent(auto pick) {
  constexpr int kDuels = 1000;
  const Tables tables;
  const ScoringRules rules = ScoringRules::From(tables);
  // The fixed seed makes each call repeat the same sequence, so a result changes only with the
  // code or the tables.
  RandomSource random(7);
  int wins = 0;
  for (int duel = 0; duel < kDuels; ++duel) {
    const std::vector<int> dice = DealDice(tables, random);
    Board board(rules, dice);
    while (!board.IsOver()) board.Place(pick(board));
    // Whole-number arithmetic for 3.8 seconds a die: 42 dice take 42 * 38 / 10 = 159 seconds. The
    // time covers the whole deal even when the lives run out early.
    const int secondsLeft = rules.seconds - static_cast<int>(dice.size()) * 38 / 10;
    // A draw goes to the player, as it does in the battles on the server.
    wins += board.Total(secondsLeft) >= PlayForHouse(rules, dice, random).score;
  }
  return wins * 100 / kDuels;
}

TEST(House, LosesToAThoughtfulPlayerMoreOftenThanNotButBeatsACarelessOne) {
  const int thoughtful = WinPercent(BestLane);
  // Takes the first lane where the die fits. The last lane is the fallback and is not checked, so
  // a die that fits nowhere goes bust there.
  const int careless = WinPercent([](const Board& board) {
    for (int lane = 1; lane < kLanes; ++lane) {
      if (board.Progress(lane) + board.NextDie() <= kLaneLength) return lane;
    }
    return kLanes;
  });
  RecordProperty("thoughtful", thoughtful);
  RecordProperty("careless", careless);
  // Percentages are cut to whole numbers: 559 wins of 1000 give 55 and fail, 560 pass.
  EXPECT_GT(thoughtful, 55);
  EXPECT_LT(thoughtful, 80);
  EXPECT_LT(careless, 45);
}

}  // namespace
}  // namespace dl::server
