#include "foundation/tasks/coroutine_manager.h"

#include "foundation/stuff_object.h"

namespace dl::CoroutineManager {
namespace {

class CoroutineProvider : public StuffObject<CoroutineProvider> {};

/// Never empty, since the routines without an id run under the empty name.
std::string RoutineName(const std::string& id) {
  return "#" + id;
}

}  // namespace

RoutineHandle Create(Routine routine) {
  return CoroutineProvider::Stuff().StartRoutine(std::move(routine));
}

RoutineHandle Create(const std::string& id, Routine routine) {
  Stop(id);
  return CoroutineProvider::Stuff().StartRoutine(RoutineName(id), std::move(routine));
}

void Stop(const std::string& id) {
  CoroutineProvider::Stuff().StopRoutine(RoutineName(id));
}

}  // namespace dl::CoroutineManager
