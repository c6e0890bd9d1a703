/*
 * Keeps a widget's text in step with its key: it refreshes on waking, on being enabled and at each
 * language switch while it listens. OnDisable must undo the subscription that OnEnable makes.
 */
#include "data/localization/localization_text.h"

#include "data/localization/byte_reader.h"
#include "data/localization/localization.h"

namespace dl {

void LocalizationText::SetKeyString(std::string key) {
  KeyString_ = std::move(key);
  // The stored key, not the shown text, is looked up each time, because a translated text no
  // longer leads back to its key.
  if (IsOpenLocalize) SetText(UnescapeLineBreaks(Localization::Get(KeyString_)));
}

void LocalizationText::Awake() {
  if (CustomFont) SetFont(CustomFont->UseFont);
  Localize();
}

void LocalizationText::OnEnable() {
  LocalizationManager::OnLocalize().Add(*this, &LocalizationText::Localize);
  // The language may have been switched while this was hidden.
  Localize();
}

void LocalizationText::OnDisable() {
  LocalizationManager::OnLocalize().Remove(*this);
}

void LocalizationText::Localize() {
  // The parameter is taken by value, so SetKeyString moves from a copy and not from the member
  // that it assigns.
  if (!KeyString_.empty()) SetKeyString(KeyString_);
}

}  // namespace dl
