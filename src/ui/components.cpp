#include "ui/components.h"

#include "data/localization/localization_text.h"
#include "engine/motion/animation.h"
#include "engine/templates/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "ui/dialog/dialog.h"
#include "ui/dialog/dialog_ex.h"
#include "ui/effects/components.h"
#include "ui/floating.h"
#include "ui/floatings/cancelable_block_floating.h"
#include "ui/floatings/dashboard_floating.h"
#include "ui/floatings/network_block_floating.h"
#include "ui/floatings/pop_floating.h"
#include "ui/list/scroll_view_content_tool.h"
#include "ui/list/ui_loop_list.h"
#include "ui/list/ui_loop_list_ezample.h"
#include "ui/list/virtual_grid_scroll_view.h"
#include "ui/page.h"
#include "ui/pages/exit_dialog_page.h"
#include "ui/pages/loading_page.h"
#include "ui/pages/multiple_prompt_item_page.h"
#include "ui/pages/single_prompt_item_page.h"
#include "ui/user_info_head_icon.h"

namespace dl {

void RegisterUiComponents() {
  RegisterComponents<Page, Floating, UILoopItem, UILoopList, UserInfoHeadIcon>();
  RegisterComponents<Dialog, DialogEx, SinglePromptItemPage, MultiplePromptItemPage, ItemUnit,
                     LoadingPage, ExitDialogPage>();
  RegisterComponents<NetworkBlockFloating, CancelableBlockFloating, DashboardFloating, PopFloating,
                     PopFloatingUnit>();
  RegisterComponents<ScrollViewContentTool, VirtualGridScrollView, UILoopListEzample>();
  RegisterEffectComponents();
}

}  // namespace dl
