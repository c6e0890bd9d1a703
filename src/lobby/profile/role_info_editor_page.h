/// Where the player changes their head icon, their union and, once, their name.
#pragma once

#include "lobby/profile/role_form_page.h"

namespace dl {

class LocalizationText;

class RoleInfoEditorPage : public RoleFormPage {
 public:
  void OnNavigatedTo() override;

 protected:
  void Awake() override;

 private:
  Task<> onOkCLick();
  void onClloseClick();

  /// No button has these two. A failure is shown in a dialog.
  Task<> BindFBAsync();
  Task<> UnbindFBAsync();

  Ref<Button> btnBack_;
  Ref<Button> btnOk_;
  Ref<LocalizationText> nameHint_;

  DL_COMPONENT(RoleInfoEditorPage, RoleFormPage, btnBack_, btnOk_, nameHint_, BindFBAsync,
               UnbindFBAsync)
};

}  // namespace dl
