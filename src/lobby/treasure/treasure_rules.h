/// The weekly draw's dates and labels, and who may bet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/time/date_time.h"
#include "lobby/treasure/treasure_records.h"

namespace dl {

struct TreasureRow;

inline constexpr int kBetsPerPage = 20;

/// These two fail for a period that is no date.
DateTime PeriodStart(int period);
DateTime PeriodDeadline(int period);

/// "2025032203" for the third draw of the period 20250322.
std::string DrawLabel(int period, int key);

/// "12**5678". An id too short for that is hidden whole.
std::string MaskedUid(std::string_view uid);

/// What the ticker shows while nobody has won.
std::vector<CTWinningData> PlaceholderWinners(int period);

bool HasBetIn(const CrazyTreasureData& draw, const std::vector<CTRecordSubData>& bets);

/// The key of the text that says why the player cannot bet; empty when they can.
std::string_view BetRefusal(const CrazyTreasureData& draw, const TreasureRow& prize, bool hasBet,
                            int coupons);

/// The later period first, and within it the later draw.
bool IsNewerBet(const CTRecordSubData& a, const CTRecordSubData& b);

}  // namespace dl
