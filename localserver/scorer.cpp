/*
 * Scores a dice game by playing it again. Replay builds a Board from the rules and the dealt dice,
 * then places the dice in order, one per step, on the lane that the step names. The Board carries
 * lives, points and combo from die to die, and Total adds the time bonus to them.
 */
#include "localserver/scorer.h"

#include <utility>

#include "localserver/tables.h"

namespace dl::server {

ScoringRules ScoringRules::From(const Tables& tables) {
  const auto points = [&](int row) { return tables.flyPoints[row].point; };
  return {.lives = tables.flyBase["BustedNum"],
          .seconds = tables.flyBase["TimePerGame"],
          .pointsPerSecond = tables.flyBase["TimeBonus"],
          .finish = points(1),
          .luck = points(2),
          .bust = points(3),
          .sixDiceFinish = points(4),
          .sevenDiceFinish = points(5),
          .combo = points(6)};
}

ScoringRules ScoringRules::Load() {
  return From(Tables());
}

Board::Board(const ScoringRules& rules, std::vector<int> dice)
    : rules_(rules), dice_(std::move(dice)), lives_(rules.lives) {}

bool Board::IsOver() const {
  return lives_ <= 0 || placed_ == dice_.size();
}

void Board::Place(int laneNumber) {
  Lane& lane = lanes_.at(laneNumber - 1);
  // Read before placed_ moves on, since NextDie looks at dice_[placed_]. With no dice left it
  // throws here, before any state has changed.
  const int die = NextDie();
  ++placed_;
  ++lane.dice;
  // A luck die fills the lane whatever stood there. Otherwise the sum must hit 7 exactly: 5 + 2
  // finishes, 5 + 4 = 9 is a bust.
  lane.progress = die == kLuckDie ? kLaneLength : lane.progress + die;

  const bool finished = lane.progress == kLaneLength;
  if (finished) {
    ++finishes_;
    points_ += FinishPoints(lane, die);
  } else if (lane.progress > kLaneLength) {
    --lives_;
    points_ += rules_.bust;
  }
  // Set only after FinishPoints, which must still see how the previous die went.
  onCombo_ = finished;
  // A finish and a bust both empty the lane, so its dice count starts again at 0.
  if (lane.progress >= kLaneLength) lane = {};
}

int Board::FinishPoints(const Lane& lane, int die) const {
  int points = rules_.finish;
  // The count includes the die just placed.
  if (lane.dice == 6) points = rules_.sixDiceFinish;
  if (lane.dice == 7) points = rules_.sevenDiceFinish;
  if (die == kLuckDie) points += rules_.luck;
  if (onCombo_) points += rules_.combo;
  return points;
}

int Board::Total(int secondsLeft) const {
  return points_ + (lives_ > 0 ? secondsLeft * rules_.pointsPerSecond : 0);
}

std::optional<Board> Replay(const ScoringRules& rules, const std::vector<int>& dice,
                            const std::vector<int>& steps) {
  Board board(rules, dice);
  for (const int lane : steps) {
    // Checked before each step, so Place gets a lane from 1 to 4 and a die to place. Stopping
    // before the dice run out is accepted.
    if (board.IsOver() || lane < 1 || lane > kLanes) return std::nullopt;
    board.Place(lane);
  }
  return board;
}

}  // namespace dl::server
