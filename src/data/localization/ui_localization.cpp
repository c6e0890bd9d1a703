/*
 * Fetches the object's Text in Start and writes the key's text into it then, on enabling and at
 * each language switch while subscribed.
 */
#include "data/localization/ui_localization.h"

#include "data/localization/localization.h"
#include "engine/scene_object.h"

namespace dl {

void UILocalization::Start() {
  localText_ = Object().Require<Text>();
  Localize();
}

void UILocalization::OnEnable() {
  LocalizationManager::OnLocalize().Add(*this, &UILocalization::Localize);
  Localize();
}

void UILocalization::OnDisable() {
  LocalizationManager::OnLocalize().Remove(*this);
}

void UILocalization::Localize() {
  // The reference is still unset if OnEnable runs before Start; Start then does the first refresh
  // itself.
  if (localText_ && !key.empty()) localText_->SetText(Localization::Get(key));
}

}  // namespace dl
