/*
 * Registers the battle's components by calling the board's own registration.
 */
#include "battle/components.h"

#include "battle/board/components.h"

namespace dl {

void RegisterBattleComponents() {
  RegisterBoardComponents();
}

}  // namespace dl
