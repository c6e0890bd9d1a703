/*
 * Registers the component classes of the board and the pause page with the engine's templates, in
 * the one call that `RegisterBattleComponents` makes.
 */
#include "battle/board/components.h"

#include "battle/board/battle_markers.h"
#include "battle/board/battle_page.h"
#include "battle/board/battle_setting_page.h"
#include "battle/board/lane_tint.h"
#include "engine/templates/register.h"

namespace dl {

void RegisterBoardComponents() {
  RegisterComponents<BattlePage, BattleSettingPage, PieceUnit, BattleScorePopNum, LaneTint,
                     BattleLogic, BattlePlaneWay>();
}

}  // namespace dl
