/// A host that outlives scene loads, for routines that have no component of their own.
#pragma once

#include <string>

#include "engine/routine.h"

namespace dl::CoroutineManager {

RoutineHandle Create(Routine routine);

/// Takes the place of the routine that runs under this id.
RoutineHandle Create(const std::string& id, Routine routine);
void Stop(const std::string& id);

}  // namespace dl::CoroutineManager
