/// The driver's step "play": a careful player at the board, so that a duel needs no script.
#pragma once

#include "app/drive/steps.h"

namespace dl::drive {

/// Places so many dice by real taps, or all that the battle lets it, and waits for the last move.
void PlayBattle(Driver& driver, Arguments& arguments);

}  // namespace dl::drive
