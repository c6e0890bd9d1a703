/*
 * Deals the dice, supplies the house's opponents and plays a deal on their behalf. PlayForHouse
 * puts the dice on a Board one by one; for each, HouseLane takes the lane that BestLane ranks
 * highest by Merit, or now and then a random one. All chance comes from the RandomSource passed
 * in, so the order and number of draws shape what a seed gives.
 */
#include "localserver/house.h"

#include <algorithm>
#include <array>
#include <bit>

#include "localserver/tables.h"

namespace dl::server {
namespace {

constexpr std::array<HousePlayer, 12> kHousePlayers = {{
    {"70413862", "Rohan", 2, 1},
    {"71928405", "Meera", 1, 4},
    {"72057319", "कबीर", 5, 2},
    {"73684120", "Zoya", 4, 6},
    {"74209573", "Imran", 7, 5},
    {"75831046", "अनन्या", 10, 8},
    {"76392784", "Harpreet", 3, 3},
    {"77145908", "Sana", 8, 7},
    {"78560231", "Vikram", 9, 1},
    {"79073654", "Lakshmi", 6, 6},
    {"80746192", "Bilal", 2, 2},
    {"81318527", "Tara", 1, 4},
}};

/// How often the house takes any lane that does not bust, in place of the best one.
constexpr int kSlipPercent = 20;

// The board's animations, and the span of the time that an opponent thinks about each die.
constexpr int kMoveMillis = 1500;
constexpr int kFlyOutMillis = 2500;
constexpr int kQuickThoughtMillis = 700;
constexpr int kSlowThoughtMillis = 1700;

bool Busts(const Board& board, int lane) {
  return board.Progress(lane) + board.NextDie() > kLaneLength;
}

/// Finishing comes first; then keeping room for a six; then waiting on many different numbers.
int Merit(const Board& board, int lane) {
  // Even a busting lane gets a score, far below the rest, so that one can be picked when all would
  // bust; the fullest then wins.
  if (Busts(board, lane)) return board.Progress(lane) - 1000;
  const int reached = board.Progress(lane) + board.NextDie();
  const bool finishes = board.NextDie() == kLuckDie || reached == kLaneLength;
  // One bit for each distinct progress, so lanes on the same cell count once, and a finishing lane
  // goes to bit 0. With the others at 0, 4 and 4 and this one reaching 5, the hindmost at 0 gives
  // 25 and cells 4 and 5 give 10 each: 45.
  unsigned cells = 1U << (finishes ? 0 : reached);
  for (int other = 1; other <= kLanes; ++other) {
    if (other != lane) cells |= 1U << board.Progress(other);
  }
  const int hindmost = std::countr_zero(cells);
  return (finishes ? 100 : 0) + (hindmost <= 1 ? 25 : -5 * hindmost) +
         10 * std::popcount(cells >> 1);
}

int HouseLane(const Board& board, RandomSource& random) {
  // Both numbers are drawn for each die, slip or not. Range leaves out its upper bound, hence the
  // + 1.
  const int anyLane = random.Range(1, kLanes + 1);
  const bool slips = random.Range(0, 100) < kSlipPercent;
  return slips && !Busts(board, anyLane) ? anyLane : BestLane(board);
}

}  // namespace

const HousePlayer& HousePlayerAt(int number) {
  // The cast keeps a negative number from giving a negative index: -1 becomes 4294967295 and lands
  // on index 3.
  return kHousePlayers[static_cast<unsigned>(number) % kHousePlayers.size()];
}

const HousePlayer& AnyHousePlayer(RandomSource& random) {
  return HousePlayerAt(random.Range(0, static_cast<int>(kHousePlayers.size())));
}

const HousePlayer* FindHousePlayer(std::string_view uid) {
  for (const HousePlayer& player : kHousePlayers) {
    if (player.uid == uid) return &player;
  }
  return nullptr;
}

std::vector<int> DealDice(const Tables& tables, RandomSource& random) {
  std::vector<int> dice;
  for (const auto& face : tables.flyDice.RowList()) dice.insert(dice.end(), face.num, face.type);
  // Fisher-Yates from the back: each round fixes the last unshuffled die, which may be swapped
  // with itself.
  for (int unshuffled = static_cast<int>(dice.size()); unshuffled > 1; --unshuffled) {
    std::swap(dice[unshuffled - 1], dice[random.Range(0, unshuffled)]);
  }
  return dice;
}

int BestLane(const Board& board) {
  // On a tie the lowest lane wins, because max returns the first of equals.
  return std::ranges::max({1, 2, 3, 4}, {}, [&](int lane) { return Merit(board, lane); });
}

Performance PlayForHouse(const ScoringRules& rules, const std::vector<int>& dice,
                         RandomSource& random) {
  // Drawn once, so an opponent keeps the same pace for the whole game.
  const int thought = random.Range(kQuickThoughtMillis, kSlowThoughtMillis);
  Board board(rules, dice);
  int millisLeft = rules.seconds * 1000;
  while (!board.IsOver()) {
    millisLeft -= thought + kMoveMillis;
    // A die that time does not allow is left unplaced; one that ends at exactly 0 still counts.
    if (millisLeft < 0) break;
    const int lane = HouseLane(board, random);
    board.Place(lane);
    if (board.Progress(lane) == 0) millisLeft -= kFlyOutMillis;
  }
  // The last fly-out can push the time below zero.
  const int secondsLeft = std::max(millisLeft / 1000, 0);
  return {board.Total(secondsLeft), secondsLeft};
}

}  // namespace dl::server
