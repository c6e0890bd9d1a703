/// The tutorial's card on what coupons are for, shown over the coupon shop.
#pragma once

#include "battle/guide/tutorial_page.h"

namespace dl {

class ExchengeGuidePage : public TutorialPage {
 public:
  void onCloseClick();

 protected:
  void Start() override;

 private:
  Ref<Button> btnClose_;

  DL_COMPONENT(ExchengeGuidePage, TutorialPage, btnClose_)
};

}  // namespace dl
