/// A popup whose template holds all that it shows. No page opens it.
#pragma once

#include "engine/widgets/button.h"
#include "ui/page.h"

namespace dl {

class RuleInfoNewPage : public Page {
 public:
  void OnCreate() override { btnClose_->onClick.Add(*this, &RuleInfoNewPage::onClloseClick); }

 private:
  void onClloseClick() { Close(); }

  Ref<Button> btnClose_;

  DL_COMPONENT(RuleInfoNewPage, Page, btnClose_)
};

}  // namespace dl
