/// A player who taps, drags, types and goes back at random, to find where the game gets stuck.
#pragma once

#include "app/drive/driver.h"

namespace dl::drive {

/// Plays so many steps, finds its way back to the lobby, and prints the pages that it has seen. It
/// turns strict mode on. The driver's seed decides every move.
void RunMonkey(Driver& driver, int steps);

}  // namespace dl::drive
