/*
 * Shows one player's record, taken from the page's parameter or from the stored role. Whose record
 * it is gets decided each time the page is navigated to, and that choice also governs the edit
 * button and the place of the OK button. The head icon can be replaced afterwards without filling
 * the rest again.
 */
#include "lobby/profile/role_info_page.h"

#include <fmt/core.h>

#include "engine/motion/animation.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/profile/progression.h"
#include "lobby/profile/role_head_icon.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/pictures.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr Vec2 kOkBesideEditor{117, -116};
constexpr Vec2 kOkAlone{0, -116};

}  // namespace

void RoleInfoPage::OnCreate() {
  btnEditor_->onClick.Add(*this, &RoleInfoPage::onEditorClick);
  btnOk_->onClick.Add(*this, &RoleInfoPage::onCloseClick);
  btnClose_->onClick.Add(*this, &RoleInfoPage::onCloseClick);
}

void RoleInfoPage::OnActive() {
  Object().Require<Animation>().Play();
}

void RoleInfoPage::OnNavigatedTo() {
  const std::optional<RoleData> given = ParamAs<RoleData>();
  // The parameter is a copy, which the editor's changes do not reach.
  const RoleData& self = GameInfo::Stuff().Role();
  // A parameter with the player's own id counts as no parameter, so the stored role is shown
  // instead of the copy.
  const bool own = !given || given->_id == self._id;
  const RoleData& role = own ? self : *given;

  textTotalMatch_->SetNumber(role.totalMatch);
  textTotalWin_->SetNumber(role.totalWin);
  // Whatever is not a win counts as a loss: 10 matches with 4 wins show 6.
  textTotalLose_->SetNumber(role.totalMatch - role.totalWin);
  textWinRate_->SetText(
      fmt::format("{}%", Progression::WinPercent(role.totalWin, role.totalMatch)));
  textKillNum_->SetNumber(role.killNumber);
  textKilled_->SetNumber(role.killed);
  OfferEditor(own);

  texPlayerName_->SetText(role.name);
  Util::setHeadIcon(*headIcon_, role.Icon());
  unionIcon_->SetSprite(UnionLogo(role.union_));
  unionName_->SetText(UnionName(role.union_));
}

// A portrait's id is shown at once, while an address is only a sign to ask Facebook again; the one
// passed in is dropped.
Task<> RoleInfoPage::refreshHeadIcon(std::string icon) {
  if (IsPictureAddress(icon)) {
    const std::string address = co_await FacebookPictureAddress();
    // Without an address the icon that is already shown stays.
    if (address.empty()) co_return;
    icon = Util::encodeUrl(address);
  }
  Util::setHeadIcon(*headIcon_, icon);
}

void RoleInfoPage::OfferEditor(bool offered) {
  btnEditor_->Object().SetActive(offered);
  // The OK button moves from x 117 to the middle at 0 when it has no neighbour.
  btnOk_->Object().SetLocalPosition(offered ? kOkBesideEditor : kOkAlone);
}

void RoleInfoPage::onEditorClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  UIEngine::Stuff().Forward(PageName::kRoleInfoEditorPage);
}

void RoleInfoPage::onCloseClick() {
  AudioManager::PlaySe(Sounds::kClose);
  Close(std::string());
}

}  // namespace dl
