/// The server's own reading of the rules: it replays a battle from its dice and lanes.
///
/// It shares no code with the client's rules, so that each is a check on the other.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace dl::server {

class Tables;

constexpr int kLanes = 4;
constexpr int kLaneLength = 7;
constexpr int kLuckDie = 0;

/// The numbers of the tables "flyBase" and "flyPoints".
struct ScoringRules {
  int lives = 0;
  int seconds = 0;
  int pointsPerSecond = 0;
  int finish = 0;  ///< With five dice or fewer.
  int luck = 0;
  int bust = 0;
  int sixDiceFinish = 0;
  int sevenDiceFinish = 0;
  int combo = 0;

  static ScoringRules From(const Tables& tables);
  /// The rules of the built-in tables.
  static ScoringRules Load();
};

/// A battle under way. Lanes are numbered from 1, as on the wire.
class Board {
 public:
  Board(const ScoringRules& rules, std::vector<int> dice);

  /// Whether the dice or the lives have run out.
  bool IsOver() const;
  int NextDie() const { return dice_.at(placed_); }
  /// Places the next die.
  void Place(int lane);

  /// The cells that the lane's piece has covered; 0 for an empty lane.
  int Progress(int lane) const { return lanes_.at(lane - 1).progress; }
  int Lives() const { return lives_; }
  int Finishes() const { return finishes_; }
  /// The points with the time bonus, which a player without lives does not get.
  int Total(int secondsLeft) const;

 private:
  struct Lane {
    int progress = 0;
    int dice = 0;
  };

  int FinishPoints(const Lane& lane, int die) const;

  ScoringRules rules_;
  std::vector<int> dice_;
  std::array<Lane, kLanes> lanes_;
  std::size_t placed_ = 0;
  int lives_;
  int finishes_ = 0;
  int points_ = 0;
  bool onCombo_ = true;  ///< The last die finished a piece. A finish on the first die counts too.
};

/// The board after the steps, or none when one of them cannot have been played.
std::optional<Board> Replay(const ScoringRules& rules, const std::vector<int>& dice,
                            const std::vector<int>& steps);

}  // namespace dl::server
