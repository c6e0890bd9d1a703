/// The form for the postal address to which goods and prizes are sent.
#pragma once

#include "lobby/shop/address_rules.h"
#include "ui/page.h"

namespace dl {

class Button;
class InputField;

// Inputs, error marks and the members of AddressFaults correspond one to one. A new field needs
// its place in each of them, in Typed and ShowFaults, and in the component list below.
class AdressEditorPage : public Page {
 public:
  void OnCreate() override;
  void OnNavigatedTo() override;

 private:
  Task<> onUpdateClick();
  void onCloseClick();

  // These handlers must pair a mark with the member for the same field, or typing in one field
  // would switch the mark of another.
  void firstNameInput() { CheckLive(*firstNameError_, &AddressFaults::firstName); }
  void lastNameInput() { CheckLive(*lastNameError_, &AddressFaults::lastName); }
  void phoneInput() { CheckLive(*phoneError_, &AddressFaults::phone); }
  void emailInput() { CheckLive(*emailError_, &AddressFaults::email); }
  void addressInput() { CheckLive(*addressError_, &AddressFaults::address); }

  // Reads the widgets anew at each call and keeps no copy in the page.
  ExchangeAdress Typed() const;
  void ShowFaults(const AddressFaults& faults);
  // Does nothing until hasEnterUpdate_ is set.
  void CheckLive(SceneObject& mark, bool AddressFaults::*field);

  Ref<InputField> firstName_;
  Ref<InputField> lastName_;
  Ref<InputField> phoneNumber_;
  Ref<InputField> email_;
  Ref<InputField> primaryAddress_;
  Ref<SceneObject> firstNameError_;
  Ref<SceneObject> lastNameError_;
  Ref<SceneObject> phoneError_;
  Ref<SceneObject> emailError_;
  Ref<SceneObject> addressError_;
  Ref<SceneObject> updateSucces_;
  Ref<Button> btnUpdate_;
  Ref<Button> btnClose_;

  /// Nothing is marked as wrong before the player's first try.
  bool hasEnterUpdate_ = false;

  DL_COMPONENT(AdressEditorPage, Page, firstName_, lastName_, phoneNumber_, email_, primaryAddress_,
               firstNameError_, lastNameError_, phoneError_, emailError_, addressError_,
               updateSucces_, btnUpdate_, btnClose_)
};

}  // namespace dl
