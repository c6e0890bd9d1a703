/// A queue of spare change logs, for a caller that wants to reuse their memory.
#pragma once

#include "data/data_tree.h"

namespace dl::XChangeLogBank {

/// The log that has waited longest, as it was given back; a new one when none waits.
DataTreeChangeLog Take();
void GiveBack(DataTreeChangeLog log);

}  // namespace dl::XChangeLogBank
