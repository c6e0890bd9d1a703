#include "engine/components.h"

#include "engine/templates/register.h"

namespace dl {

void RegisterEngineComponents() {
  RegisterComponents<>();
}

}  // namespace dl
