/// A text that shows a key in the current language: `<LocalizationText KeyString="KX_NOTICE"/>`.
#pragma once

#include <string>

#include "data/localization/ui_font.h"
#include "engine/widgets/text.h"

namespace dl {

/// Without a key, or with `IsOpenLocalize` off, it is a plain text.
class LocalizationText : public Text {
 public:
  const std::string& KeyString() const { return KeyString_; }
  /// Shows the new key's text at once.
  void SetKeyString(std::string key);

  OptionalRef<UIFont> CustomFont;
  bool IsOpenLocalize = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Localize();

  std::string KeyString_;

  DL_COMPONENT(LocalizationText, Text, KeyString_, CustomFont, IsOpenLocalize)
};

}  // namespace dl
