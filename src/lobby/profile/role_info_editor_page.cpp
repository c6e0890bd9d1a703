/*
 * Fills the inherited form from the stored role, and on confirmation sends what the form holds and
 * closes the page. The same flag of the role decides whether the name can be edited when the page
 * is shown and whether it is sent later. The Facebook operations share one wrapper that turns an
 * exception into a dialog.
 */
#include "lobby/profile/role_info_editor_page.h"

#include <utility>

#include "data/localization/localization_text.h"
#include "engine/widgets/button.h"
#include "net/http/network_manager.h"
#include "shell/login/bind_service.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"

namespace dl {
namespace {

bool MayRename() {
  return GameInfo::Stuff().Role().rn != 1;
}

Task<> ShowFailureOf(Task<> operation) {
  try {
    co_await operation;
  } catch (const Exception& failure) {
    Util::Dialog(DialogStyle::DS_ConfirmOnly, "", failure.what());
  }
}

}  // namespace

void RoleInfoEditorPage::Awake() {
  RoleFormPage::Awake();
  btnBack_->onClick.Add(*this, &RoleInfoEditorPage::onClloseClick);
  btnOk_->onClick.Add(*this, &RoleInfoEditorPage::onOkCLick);
}

void RoleInfoEditorPage::OnNavigatedTo() {
  // Filling the form again after a dialog would discard what the player has typed or chosen.
  if (RevealedByDialog()) return;

  std::vector<RoleHeadIcon> heads = PortraitChoices();
  if (BindService::IsAlreadyBindFB()) heads.insert(heads.begin(), {RoleHeadIcon::kFacebook});
  const RoleData& role = GameInfo::Stuff().Role();
  Fill(role.name, role.Icon(), role.union_, heads);

  SetNameEditable(MayRename());
  nameHint_->SetKeyString(MayRename() ? "KX_ROLE_RENAME_ONCE" : "name_locked");
}

Task<> RoleInfoEditorPage::onOkCLick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  if (!CheckName()) co_return;

  RequestForm form = ToRequest(ChosenIcon());
  // A locked name is left out of the request, which then carries just the other fields.
  if (!MayRename()) form.erase("name");
  co_await NetworkManager::Stuff().RequestMustSuccessAsync<int>(GameHttp::RoleEdit,
                                                                std::move(form));
  // Reached only when the request returns normally; an exception leaves the page open with its
  // input.
  Close();
}

void RoleInfoEditorPage::onClloseClick() {
  AudioManager::PlaySe(Sounds::kClose);
  Close();
}

Task<> RoleInfoEditorPage::BindFBAsync() {
  return ShowFailureOf(BindService::BindFaceBookAsync());
}

Task<> RoleInfoEditorPage::UnbindFBAsync() {
  return ShowFailureOf(BindService::UnbindFaceBookAsync());
}

}  // namespace dl
