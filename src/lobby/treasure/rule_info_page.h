/// A popup of rules. Its parameter is the key of their text; without one it shows the draw's.
#pragma once

#include <string_view>

#include "ui/page.h"

namespace dl {

class Button;
class LocalizationText;

inline constexpr std::string_view kTreasureRulesKey = "KX_TREASURE_main_14";

class RuleInfoPage : public Page {
 public:
  void OnCreate() override;
  void OnNavigatedTo() override;

 private:
  void onClloseClick();

  Ref<Button> btnClose_;
  Ref<LocalizationText> texRuleInfo_;
  Ref<SceneObject> parentTrans_;

  DL_COMPONENT(RuleInfoPage, Page, btnClose_, texRuleInfo_, parentTrans_)
};

}  // namespace dl
