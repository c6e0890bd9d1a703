/*
 * Finds this device's guest id or makes one. `LoadOrCreateGuestId` asks `Load`, which prefers the
 * protected storage and moves an id found among the preferences there. A new GUID goes through
 * `Store` before it is returned, so that later calls find the same id.
 */
#include "shell/login/guest_credentials.h"

#include "platform/credentials.h"
#include "platform/crypto.h"
#include "platform/preferences.h"
#include "shell/preference_keys.h"

namespace dl {

std::string GuestCredentials::Load(std::string_view name) {
  std::string id = Credentials::Get(name);
  if (!id.empty()) return id;
  id = Preferences::GetString(name);
  if (!id.empty()) Store(name, id);
  return id;
}

void GuestCredentials::Store(std::string_view name, std::string_view id) {
  // In this order, so that a failure never leaves the account without its id.
  Credentials::Set(name, id);
  if (!Preferences::HasKey(name)) return;
  Preferences::DeleteKey(name);
  Preferences::Save();
}

std::string VarnothLoginUtil::LoadOrCreateGuestId() {
  std::string id = GuestCredentials::Load(CredentialNames::kGuestId);
  if (id.empty()) {
    id = Crypto::NewGuid();
    GuestCredentials::Store(CredentialNames::kGuestId, id);
  }
  return id;
}

}  // namespace dl
