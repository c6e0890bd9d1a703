/*
 * Registers the tutorial's three page classes, which `GuideCtr` opens by their page names.
 */
#include "battle/guide/components.h"

#include "battle/guide/exchenge_guide_page.h"
#include "battle/guide/guide_page.h"
#include "battle/guide/to_battle_guide_page.h"
#include "data/localization/localization_text.h"
#include "engine/templates/register.h"
#include "engine/widgets/button.h"

namespace dl {

void RegisterGuideComponents() {
  RegisterComponents<GuidePage, ToBattleGuidePage, ExchengeGuidePage>();
}

}  // namespace dl
