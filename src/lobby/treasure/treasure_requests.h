/// The request that the draw's page and the list of bets both make.
#pragma once

#include <vector>

#include "engine/task.h"
#include "lobby/treasure/treasure_records.h"

namespace dl {

/// Up to `kBetsPerPage` of the player's bets. The first page is 1.
Task<std::vector<CTRecordSubData>> RequestBets(int page);

}  // namespace dl
