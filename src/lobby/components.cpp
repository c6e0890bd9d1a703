/*
 * Registers the lobby's component classes, grouped by subject: the page with its bars, the mode
 * list, the role forms with their picker cells, and the role and level pages. A class that
 * templates are to name has to be added here as well as declaring its fields with DL_COMPONENT.
 */
#include "lobby/components.h"

#include "data/localization/localization_text.h"
#include "engine/templates/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_rect.h"
#include "lobby/bars/bottom_tab_bar_unit.h"
#include "lobby/bars/top_bar_unitl.h"
#include "lobby/bars/top_tab_bar_unit.h"
#include "lobby/main_page.h"
#include "lobby/modes/game_collection_frame_c_unit.h"
#include "lobby/modes/game_collection_frame_unit.h"
#include "lobby/modes/game_collection_unit.h"
#include "lobby/profile/coupon_level_page.h"
#include "lobby/profile/picker_cells.h"
#include "lobby/profile/role_creat_page.h"
#include "lobby/profile/role_info_editor_page.h"
#include "lobby/profile/role_info_page.h"
#include "lobby/profile/role_info_unit.h"
#include "lobby/profile/role_level_page.h"
#include "lobby/profile/role_level_up_page.h"
#include "ui/list/ui_loop_list.h"

namespace dl {

void RegisterLobbyComponents() {
  // TopTabBarUnit also serves the carnival page, whose own registration does not list it, so that
  // page depends on this call too.
  RegisterComponents<MainPage, TopTabBarUnit, BottomTabBarUnit, TopBarUnitl>();
  RegisterComponents<GameCollectionUnit, GameCollectionFrameUnit, GameCollectionFrameCUnit>();
  RegisterComponents<RoleCreatPage, RoleInfoEditorPage, RoleCreatItem, RoleCreatUnionItem>();
  RegisterComponents<RoleInfoUnit, RoleLevelPage, RoleLevelUpPage, CouponLevelPage, RoleInfoPage>();
}

}  // namespace dl
