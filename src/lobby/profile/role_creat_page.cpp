/*
 * Takes a new player from a proposed name to a created role and on into the lobby. Continue checks
 * the name, may offer the Facebook picture, and sends the form through creatRole. The answer is
 * stored in createdRole_, which locks the form and decides what a further press of Continue does.
 */
#include "lobby/profile/role_creat_page.h"

#include <utility>

#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "engine/widgets/button.h"
#include "lobby/profile/role_name.h"
#include "net/http/network_manager.h"
#include "platform/device.h"
#include "shell/game_service.h"
#include "shell/login/bind_service.h"
#include "shell/util.h"
#include "ui/scoped_block.h"

namespace dl {

void RoleCreatPage::Awake() {
  // The base connects the picker buttons and lists, which would not respond without this call.
  RoleFormPage::Awake();
  btnContinue_->onClick.Add(*this, &RoleCreatPage::onContinueCLick);
}

void RoleCreatPage::OnPush() {
  // Unlocks the form, in case an earlier visit left it locked.
  SetCreatedRole(std::nullopt);
  Fill(RoleName::Proposed(Device::UniqueIdentifier()), "1",
       StaticData::Stuff().AllianceTable().GetRowAtIndex(0).id, PortraitChoices());
}

bool RoleCreatPage::OnGlobleBack() {
  RoleFormPage::OnGlobleBack();
  // Reports true even when no picker was open, unlike the base.
  return true;
}

Task<> RoleCreatPage::onContinueCLick() {
  // With the role already made, another press retries the entry and does not send a second
  // creation request.
  if (createdRole_) co_return co_await EnterLobby();
  if (!CheckName()) co_return;

  if (BindService::IsAlreadyBindFB()) {
    const std::string answer = co_await Util::DialogAsync(DialogStyle::DS_ConfirmCancel, "",
                                                          Localization::Get("KX_USE_FB_HEADICON"));
    // An answer other than OK keeps the icon chosen in the form.
    if (answer == kDialogOk) co_return co_await useFbHeadIconCreat();
  }
  co_await creatRole(ChosenIcon());
}

Task<> RoleCreatPage::useFbHeadIconCreat() {
  // The name has been checked, and must not change while the address is on its way.
  const ScopedBlock block;
  const std::string address = co_await FacebookPictureAddress();
  co_await creatRole(Util::encodeUrl(address));
}

Task<> RoleCreatPage::creatRole(std::string icon) {
  // Stored before entering the lobby, so that the role is remembered if the entry fails.
  SetCreatedRole(co_await NetworkManager::Stuff().RequestMustSuccessAsync<RoleInfo>(
      GameHttp::RoleCreat, ToRequest(std::move(icon))));
  co_await EnterLobby();
}

Task<> RoleCreatPage::EnterLobby() {
  co_await GameService::GotoMainPageWithRole(createdRole_.value());
  // Reached once the move to the lobby has completed; until then the page stays open for another
  // try.
  Close();
}

void RoleCreatPage::SetCreatedRole(std::optional<RoleInfo> role) {
  createdRole_ = std::move(role);
  SetNameEditable(!createdRole_);
  SetPickersEnabled(!createdRole_);
}

Routine RoleCreatPage::yieldToSelect() {
  co_yield Wait::Seconds(0.1F);
  MarkHead(1);
}

}  // namespace dl
