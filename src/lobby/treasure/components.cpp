/*
 * Registers the component classes of the weekly draw in one call, so that templates can use them.
 * A new class that a template of the draw needs has to join this list.
 */
#include "lobby/treasure/components.h"

#include "data/localization/localization_text.h"
#include "engine/templates/register.h"
#include "engine/widgets/slider.h"
#include "lobby/bars/top_tab_bar_unit.h"
#include "lobby/treasure/crazy_treasure_page.h"
#include "lobby/treasure/crazy_treasure_record_page.h"
#include "lobby/treasure/rule_info_new_page.h"
#include "lobby/treasure/rule_info_page.h"
#include "ui/list/ui_loop_list.h"

namespace dl {

void RegisterTreasureComponents() {
  RegisterComponents<CrazyTreasurePage, CrazyTreasureAnimEvent, CrazyTreasureRecordPage,
                     CrazyTreasureRecordItem, RuleInfoPage, RuleInfoNewPage>();
}

}  // namespace dl
