/// When the pages after a battle play or offer a rewarded ad. The limits are in the table "base".
#pragma once

namespace dl::AdOffers {

/// The score page's kind of ad, for the server and in the day record's `ad`.
inline constexpr char kScoreAdKind[] = "2";
/// The draw for that ad is a whole number below this.
inline constexpr int kScoreAdDraws = 100'000;

/// Whether that draw plays an ad between the score and the result.
bool ScoreAdIsDue(int draw);

/// Whether the player is short of coins and may still get some for an ad today.
bool FreeCoinsAreDue();
int FreeCoins();

}  // namespace dl::AdOffers
