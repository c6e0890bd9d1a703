/// The rewards of the carnival's tasks and boxes, and asking the server for them.
#pragma once

#include "data/tables/rows.h"
#include "engine/task.h"

namespace dl::Carnival {

/// The first of a row's rewards, which stands for them all. These fail for a row with none.
ValuedItemCount RewardOf(const CarnivalTaskRow& task);
ValuedItemCount RewardOf(const CarnivalStepRow& box);

/// Shows the reward once the server has paid it; the reply's change list updates the records.
Task<> Claim(const CarnivalTaskRow& task);
Task<> Claim(const CarnivalStepRow& box);

}  // namespace dl::Carnival
