/*
 * Fills the form from the stored address, checks it when the player confirms, and sends it if
 * nothing is wrong. The first press on the update button also switches on the live marks, which
 * until then stay off however the fields change. From then on each input event rechecks its own
 * field by the looser typing rules, so a mark set by the strict check can change with the next
 * key.
 */
#include "lobby/shop/adress_editor_page.h"

#include "data/localization/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "net/http/network_manager.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {

void AdressEditorPage::OnCreate() {
  btnUpdate_->onClick.Add(*this, &AdressEditorPage::onUpdateClick);
  btnClose_->onClick.Add(*this, &AdressEditorPage::onCloseClick);
  firstName_->onValueChanged.Add(*this, &AdressEditorPage::firstNameInput);
  lastName_->onValueChanged.Add(*this, &AdressEditorPage::lastNameInput);
  phoneNumber_->onValueChanged.Add(*this, &AdressEditorPage::phoneInput);
  email_->onValueChanged.Add(*this, &AdressEditorPage::emailInput);
  primaryAddress_->onValueChanged.Add(*this, &AdressEditorPage::addressInput);
}

void AdressEditorPage::OnNavigatedTo() {
  // Comes before the fields are filled, so that a closed dialog does not replace unsaved typing
  // with the stored address.
  if (RevealedByDialog()) return;
  ShowFaults({});
  updateSucces_->SetActive(false);
  // Without a stored address the input fields are left as they are.
  if (const auto& stored = GameInfo::Stuff().Role().address) {
    firstName_->SetText(stored->firstName);
    lastName_->SetText(stored->lastName);
    phoneNumber_->SetText(stored->phone);
    email_->SetText(stored->email);
    primaryAddress_->SetText(stored->address);
  }
}

Task<> AdressEditorPage::onUpdateClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  // One copy of the input is both checked and sent, so typing during the request cannot slip in
  // unchecked values.
  const ExchangeAdress form = Typed();
  const AddressFaults faults = FaultsOnSubmit(form);
  ShowFaults(faults);
  // Set whether or not the check passes, and before the early return, so that the player sees
  // marks react while correcting the faults.
  hasEnterUpdate_ = true;
  if (faults.Any()) co_return;

  co_await NetworkManager::Stuff().RequestMustSuccessAsync<int>(GameHttp::UpdateAddress,
                                                                {{"firstName", form.firstName},
                                                                 {"lastName", form.lastName},
                                                                 {"phone", form.phone},
                                                                 {"email", form.email},
                                                                 {"address", form.address}});
  // An exception from the request skips all that follows: the page stays open and no success is
  // shown.
  updateSucces_->SetActive(true);
  Close();
  // Removes the pooled page, so that its next opening does not reuse the old instance.
  UIEngine::Stuff().DestroyFromPool(PageName::kPreExchangeInfoPage);
  Util::Dialog(DialogStyle::DS_ConfirmOnly, "", Localization::Get("KX_UPDATE_COMPLETE"));
}

void AdressEditorPage::onCloseClick() {
  AudioManager::PlaySe(Sounds::kClose);
  Close();
}

ExchangeAdress AdressEditorPage::Typed() const {
  return {.firstName = firstName_->GetText(),
          .lastName = lastName_->GetText(),
          .phone = phoneNumber_->GetText(),
          .email = email_->GetText(),
          .address = primaryAddress_->GetText()};
}

// Sets all five marks, the cleared ones too, so passing a default value wipes the form clean of
// marks.
void AdressEditorPage::ShowFaults(const AddressFaults& faults) {
  firstNameError_->SetActive(faults.firstName);
  lastNameError_->SetActive(faults.lastName);
  phoneError_->SetActive(faults.phone);
  emailError_->SetActive(faults.email);
  addressError_->SetActive(faults.address);
}

// The member pointer picks one result out of the whole check, and the other marks keep their
// state.
void AdressEditorPage::CheckLive(SceneObject& mark, bool AddressFaults::*field) {
  if (hasEnterUpdate_) mark.SetActive(FaultsWhileTyping(Typed()).*field);
}

}  // namespace dl
