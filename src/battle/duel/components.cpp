/*
 * Registers the four pages around the board, then the history page with the two cell classes for
 * battles. The page headers only forward-declare `Button`, `UILoopList` and `UIFxSimple`, so their
 * headers are included here.
 */
#include "battle/duel/components.h"

#include "battle/duel/battle_record_unit.h"
#include "battle/duel/battle_result_page.h"
#include "battle/duel/battle_score_page.h"
#include "battle/duel/battle_search_page.h"
#include "battle/duel/ex_ad_watch_page.h"
#include "battle/duel/finish_battle_log_page.h"
#include "battle/duel/finish_battle_unit.h"
#include "data/localization/localization_text.h"
#include "engine/templates/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "ui/effects/ui_fx_simple.h"
#include "ui/list/ui_loop_list.h"

namespace dl {

void RegisterDuelComponents() {
  RegisterComponents<BattleSearchPage, BattleScorePage, BattleResultPage, ExADWatchPae>();
  RegisterComponents<FinishBattleLogPage, BattleRecordUnit, FinishBattleUnit>();
}

}  // namespace dl
