/// The offer of coins for an ad, over the result of a player who has run short. The page engine
/// knows it by its template's name, `PageName::kExADWatchPage`.
#pragma once

#include "ui/page.h"

namespace dl {

class Button;
class Text;

class ExADWatchPae : public Page {
 public:
  void OnCreate() override;
  void OnNavigatedTo() override;
  bool OnGlobleBack() override;

  void onBtnCloseClick();
  void BtnConinue();
  /// The page stays unless the ad is watched to its end and the server confirms it.
  Task<> PlayAD();

 private:
  Ref<Button> btnWatch_;
  Ref<Text> textGetCoinsF_;
  Ref<Button> btnClose_;

  DL_COMPONENT(ExADWatchPae, Page, btnWatch_, textGetCoinsF_, btnClose_)
};

}  // namespace dl
