/*
 * Registers the carnival's component classes in a single call; a new class that its templates are
 * to name has to be added to this list.
 */
#include "lobby/carnival/components.h"

#include "engine/templates/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/bars/top_tab_bar_unit.h"
#include "lobby/carnival/act_carnival_box_unit.h"
#include "lobby/carnival/act_carnival_day_unit.h"
#include "lobby/carnival/act_carnival_page.h"
#include "lobby/carnival/act_carnival_unit.h"
#include "ui/list/ui_loop_list.h"

namespace dl {

void RegisterCarnivalComponents() {
  RegisterComponents<ActCarnivalPage, ActCarnivalDayUnit, ActCarnivalBoxUnit, ActCarnivalUnit>();
}

}  // namespace dl
