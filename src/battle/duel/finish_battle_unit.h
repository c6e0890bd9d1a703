/// A cell for a list of battles that holds its row and shows nothing of it.
#pragma once

#include "ui/list/ui_loop_item.h"

namespace dl {

class FinishBattleUnit : public UILoopItem {
  DL_COMPONENT(FinishBattleUnit, UILoopItem)
};

}  // namespace dl
