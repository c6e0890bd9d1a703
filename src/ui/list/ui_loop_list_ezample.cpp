/*
 * Fills the list on its own object with the numbers 0 to 999 and logs the clicked one, read back
 * as the int it was stored as.
 */
#include "ui/list/ui_loop_list_ezample.h"

#include <numeric>

#include "engine/log.h"
#include "ui/list/ui_loop_list.h"

namespace dl {

void UILoopListEzample::Start() {
  std::vector<int> numbers(1000);
  std::iota(numbers.begin(), numbers.end(), 0);

  auto& list = Object().Require<UILoopList>();
  list.Data(std::move(numbers));
  list.onSelectedEvent = [](const UILoopItem& cell) {
    Log::Error("选择的单元数据为:" + std::to_string(cell.GetData().As<int>()));
  };
}

}  // namespace dl
