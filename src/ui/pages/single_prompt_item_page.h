/// The "item received" prompt that follows a reward.
#pragma once

#include <string>

#include "ui/page.h"

namespace dl {

class Button;
class Image;
class Text;

class SinglePromptItemPage : public Page {
 public:
  /// The title is shown as it is. Fails for an id that the "item" table lacks.
  void SetInfo(const std::string& title, int itemID, int num);

  void OnCreate() override;

 private:
  void OnCloseClick();

  Ref<Button> btnClose_;
  Ref<Text> textTitle_;
  Ref<Text> textName_;
  Ref<Text> textNum_;
  Ref<Image> icon_;

  DL_COMPONENT(SinglePromptItemPage, Page, btnClose_, textTitle_, textName_, textNum_, icon_)
};

}  // namespace dl
