/*
 * Hands the component classes to the engine's registration as template arguments.
 */
#include "foundation/components.h"

#include "engine/templates/register.h"
#include "foundation/helpers/code_linker_object.h"

namespace dl {

void RegisterFoundationComponents() {
  RegisterComponents<CodeLinkerObject>();
}

}  // namespace dl
