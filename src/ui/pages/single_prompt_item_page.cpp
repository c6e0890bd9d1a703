/*
 * Shows one item's name, picture and count, and closes itself with a sound when its button is
 * clicked.
 */
#include "ui/pages/single_prompt_item_page.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/audio/audio_manager.h"
#include "ui/pictures.h"

namespace dl {

void SinglePromptItemPage::SetInfo(const std::string& title, int itemID, int num) {
  textTitle_->SetText(title);
  // The count is part of a text here, so 3 reads "x 3".
  textNum_->SetText("x " + std::to_string(num));
  icon_->SetSprite(ItemSprite(itemID));
  textName_->SetText(ItemName(itemID));
}

void SinglePromptItemPage::OnCreate() {
  btnClose_->onClick.Add(*this, &SinglePromptItemPage::OnCloseClick);
}

void SinglePromptItemPage::OnCloseClick() {
  AudioManager::PlaySe(Sounds::kClose);
  Close();
}

}  // namespace dl
