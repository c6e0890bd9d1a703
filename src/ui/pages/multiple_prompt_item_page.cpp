/*
 * Fills the prompt with one row per item, cloning rows from a model and keeping them, so that a
 * later call only adds the rows it lacks.
 */
#include "ui/pages/multiple_prompt_item_page.h"

#include "engine/scene_object.h"
#include "engine/templates/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/tool_func.h"
#include "ui/pictures.h"

namespace dl {

void ItemUnit::init(int itemId, int itemNum) {
  textName_->SetText(ItemName(itemId));
  textNum_->SetNumber(itemNum);
  icon_->SetSprite(ItemSprite(itemId));
}

void MultiplePromptItemPage::SetInfo(const std::string& title, const std::vector<int>& ids,
                                     const std::vector<int>& nums) {
  // Checked before anything changes; surplus counts are ignored.
  if (nums.size() < ids.size()) throw Exception("an item of the prompt has no count");
  textTitle_->SetText(title);
  while (units_.size() < ids.size()) {
    SceneObject& row = Instantiate(temptunit_->Object(), nullptr);
    ToolFunc::InitTransformInfo(row, itemRoot_);
    units_.emplace_back(row.Require<ItemUnit>());
  }
  // With five rows kept from before and two ids, rows 0 and 1 are filled and rows 2 to 4 are
  // hidden.
  for (std::size_t i = 0; i < units_.size(); ++i) {
    units_[i]->SetShown(i < ids.size());
    if (i < ids.size()) units_[i]->init(ids[i], nums[i]);
  }
}

void MultiplePromptItemPage::OnCreate() {
  btnClose_->onClick.Add(*this, &Page::Dismiss);
}

}  // namespace dl
