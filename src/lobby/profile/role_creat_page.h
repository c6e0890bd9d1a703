/// Where a player with no role on this game server makes one. The only way on is into the lobby.
#pragma once

#include <optional>
#include <string>

#include "lobby/profile/role_form_page.h"
#include "net/http/login_records.h"

namespace dl {

class RoleCreatPage : public RoleFormPage {
 public:
  void OnPush() override;
  bool OnGlobleBack() override;

  /// Marks the second portrait, after a moment. Nothing starts it.
  Routine yieldToSelect();

 protected:
  void Awake() override;

 private:
  Task<> onContinueCLick();
  Task<> useFbHeadIconCreat();
  Task<> creatRole(std::string icon);
  Task<> EnterLobby();
  void SetCreatedRole(std::optional<RoleInfo> role);

  Ref<Button> btnContinue_;
  /// Once the server has made the role the form is locked, and all that is left is to get in.
  std::optional<RoleInfo> createdRole_;

  DL_COMPONENT(RoleCreatPage, RoleFormPage, btnContinue_)
};

}  // namespace dl
