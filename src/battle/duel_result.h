/// Who has won a duel. The result page, the history and the profile tab all ask here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_records.h"

namespace dl {

enum class DuelResult { Pending, Won, Lost };

/// The first uid that is not the player's own; empty when there is none.
std::string OpponentOf(const std::vector<std::string>& uid, std::string_view selfUid);

/// A duel is decided once the opponent has played, or began so long ago on the server's clock that
/// their battle has closed. An opponent of whom the record says nothing has yet to begin.
DuelResult DuelResultOf(const BattleResultMsg& record, std::string_view selfUid);

}  // namespace dl
