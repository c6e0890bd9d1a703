/// Entering a battle, from the lobby's list of modes or from the result of the last one.
#pragma once

#include "engine/task.h"

namespace dl {

/// Where the opponent's name and pictures come from.
enum class OpponentProfile {
  Fresh,       ///< From the server, leaving `GameInfo::RoleDic` alone.
  Remembered,  ///< From `GameInfo::RoleDic`, which is filled if need be.
};

/// Has the server deal a battle of that row of "battleTypes", and opens the opponent search. A
/// player who cannot pay the entry is told so, and nothing is sent.
Task<> StartBattle(int modeId, OpponentProfile profile = OpponentProfile::Fresh);

}  // namespace dl
