/// Ways for a test to take chance out of what happens next.
#pragma once

#include <optional>
#include <vector>

namespace dl::server {

/// How the other side of a duel turns up.
enum class Opponent {
  Ready,    ///< Has played already, so the submission decides the duel.
  Pending,  ///< Is known from the start, but still playing when the player submits.
  None,     ///< Nobody is found at the start; somebody plays the dice later.
};

/// A duel without a ready opponent is decided by the first command this long after its submission.
constexpr int kLateOpponentMillis = 60'000;

struct BattleScript {
  std::vector<int> dice;             ///< Empty: dealt as usual.
  std::optional<int> opponentScore;  ///< None: the house plays the dice. A tie goes to the player.
  Opponent opponent = Opponent::Ready;
};

/// What becomes of a bet when its week is over. The numbers are those of the wire.
enum class BetFate { Lost = 2, Refundable = 3, Won = 8 };

}  // namespace dl::server
