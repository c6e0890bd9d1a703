#include "ui/components.h"

#include "engine/templates/register.h"
#include "ui/effects/components.h"
#include "ui/floating.h"
#include "ui/list/ui_loop_list.h"
#include "ui/page.h"

namespace dl {

void RegisterUiComponents() {
  RegisterComponents<Page, Floating, UILoopItem, UILoopList>();
  RegisterEffectComponents();
}

}  // namespace dl
