/// Remembers the device's brand and advertising identifier, and can report them.
#pragma once

#include "ads/result.h"
#include "engine/routine.h"
#include "engine/task.h"

namespace dl::FakeAdService {

void Init();

/// Our own ads need no loading, so this has already succeeded.
Task<Result<Status2>> LoadNewAdAsync();

/// Sends the report to the tracking endpoint, and ignores the answer. The game never starts it.
Routine Get();

}  // namespace dl::FakeAdService
