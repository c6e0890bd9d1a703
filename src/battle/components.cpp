#include "battle/components.h"

#include "engine/templates/register.h"

namespace dl {

void RegisterBattleComponents() {}

}  // namespace dl
