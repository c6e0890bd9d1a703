/// Protected storage for the secrets that are the only way into an account.
///
/// The first secret decides where all of them live: in the keyring when one is offered and takes
/// it, else in a file that only its owner can read. An empty answer always means that nothing was
/// stored. Any doubt (a damaged file, a keyring gone silent) throws instead, because the caller
/// would answer an empty one by making a new account over the old.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/exception.h"
#include "platform/keyring.h"

namespace dl {

/// The message tells the player what is wrong and what to do; it never holds a secret.
class CredentialException : public Exception {
 public:
  using Exception::Exception;
};

namespace Credentials {

/// Offers a keyring. Only the real program does, so tests never touch the user's.
void UseKeyring(std::unique_ptr<Keyring> keyring);

std::string Get(std::string_view name);

/// The secret is safely stored when this returns. An empty one deletes the name.
void Set(std::string_view name, std::string_view secret);

}  // namespace Credentials
}  // namespace dl
