/// The statistics of the player whose `RoleData` is the parameter; without one, the player's own.
/// The game does not open it.
#pragma once

#include <string>

#include "ui/page.h"

namespace dl {

class Button;
class Image;
class Text;

class RoleInfoPage : public Page {
 public:
  void OnCreate() override;
  void OnActive() override;
  void OnNavigatedTo() override;

  void CloseEditor() { OfferEditor(false); }
  /// A portrait's id shows that portrait, and any address the Facebook user's own picture.
  Task<> refreshHeadIcon(std::string icon);

 private:
  void OfferEditor(bool offered);
  void onEditorClick();
  void onCloseClick();

  Ref<Image> headIcon_;
  Ref<Text> texPlayerName_;
  Ref<Image> unionIcon_;
  Ref<Text> unionName_;
  Ref<Text> textTotalMatch_;
  Ref<Text> textWinRate_;
  Ref<Text> textTotalWin_;
  Ref<Text> textTotalLose_;
  Ref<Text> textKillNum_;
  Ref<Text> textKilled_;
  /// No record has these three figures, so they keep the template's dash.
  Ref<Text> textDailyWin_;
  Ref<Text> textWeeklyWin_;
  Ref<Text> textMonthlyWin_;
  Ref<Button> btnEditor_;
  Ref<Button> btnOk_;
  Ref<Button> btnClose_;

  DL_COMPONENT(RoleInfoPage, Page, headIcon_, texPlayerName_, unionIcon_, unionName_,
               textTotalMatch_, textWinRate_, textTotalWin_, textTotalLose_, textKillNum_,
               textKilled_, textDailyWin_, textWeeklyWin_, textMonthlyWin_, btnEditor_, btnOk_,
               btnClose_)
};

}  // namespace dl
