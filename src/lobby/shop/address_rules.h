/// What the address form accepts.
#pragma once

#include "shell/player/role_data.h"

namespace dl {

/// The fields that are marked as wrong.
struct AddressFaults {
  bool firstName = false;
  bool lastName = false;
  bool phone = false;
  bool email = false;
  bool address = false;

  bool Any() const { return *this != AddressFaults(); }
  bool operator==(const AddressFaults&) const = default;
};

/// What keeps the form from being sent. The phone number may be left out.
AddressFaults FaultsOnSubmit(const ExchangeAdress& form);

/// Hints that follow the typing and stop nothing: a number too short to have its country code, and
/// an e-mail address that has not come to its "@".
AddressFaults FaultsWhileTyping(const ExchangeAdress& form);

}  // namespace dl
