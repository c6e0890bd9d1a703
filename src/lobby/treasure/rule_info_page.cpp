/*
 * Shows the rules text whose localization key the opener passes as the parameter, or the weekly
 * draw's rules when that yields no text.
 */
#include "lobby/treasure/rule_info_page.h"

#include "data/localization/localization.h"
#include "data/localization/localization_text.h"
#include "engine/scene_object.h"
#include "engine/widgets/button.h"
#include "ui/audio/audio_manager.h"

namespace dl {
namespace {

constexpr float kTextMargin = 10;

}  // namespace

void RuleInfoPage::OnCreate() {
  btnClose_->onClick.Add(*this, &RuleInfoPage::onClloseClick);
}

void RuleInfoPage::OnNavigatedTo() {
  const std::string rules = Localization::Get(ParamAs<std::string>().value_or(""));
  texRuleInfo_->SetText(rules.empty() ? Localization::Get(kTreasureRulesKey) : rules);
  // Measured after the text is set, since the height depends on it: 300 of text gives 310.
  parentTrans_->SetSizeDelta({0, texRuleInfo_->PreferredHeight() + kTextMargin});
}

void RuleInfoPage::onClloseClick() {
  AudioManager::PlaySe(Sounds::kClose);
  Close();
}

}  // namespace dl
