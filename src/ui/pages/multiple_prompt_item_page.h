/// The "items received" prompt for several items at once, a row for each.
#pragma once

#include <string>
#include <vector>

#include "ui/page.h"

namespace dl {

class Button;
class Image;
class Text;

class ItemUnit : public Component {
 public:
  void init(int itemId, int itemNum);

 private:
  Ref<Text> textName_;
  Ref<Text> textNum_;
  Ref<Image> icon_;

  DL_COMPONENT(ItemUnit, Component, textName_, textNum_, icon_)
};

class MultiplePromptItemPage : public Page {
 public:
  /// Fails when an id has no count beside it in `nums`, or no row in the "item" table.
  void SetInfo(const std::string& title, const std::vector<int>& ids, const std::vector<int>& nums);

  void OnCreate() override;

 private:
  Ref<Button> btnClose_;
  Ref<Text> textTitle_;
  Ref<SceneObject> itemRoot_;
  Ref<ItemUnit> temptunit_;  ///< The hidden model of the rows.
  std::vector<Ref<ItemUnit>> units_;

  DL_COMPONENT(MultiplePromptItemPage, Page, btnClose_, textTitle_, itemRoot_, temptunit_)
};

}  // namespace dl
