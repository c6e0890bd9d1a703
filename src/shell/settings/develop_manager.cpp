#include "shell/settings/develop_manager.h"

#include "platform/files.h"
#include "platform/preferences.h"
#include "shell/login/guest_credentials.h"
#include "shell/preference_keys.h"

namespace dl::DevelopManager {

bool IsDebug() {
  return Get(PreferenceKeys::kDebug, "false") == "true";
}

void SetIsDebug(bool on) {
  Set(PreferenceKeys::kDebug, on ? "true" : "false");
}

bool OpenGuide() {
  return Get(PreferenceKeys::kGuide, "true") == "true";
}

void SetOpenGuide(bool on) {
  Set(PreferenceKeys::kGuide, on ? "true" : "false");
}

std::string CustomGuestId() {
  return GuestCredentials::Load(CredentialNames::kDeveloperGuestId);
}

void SetCustomGuestId(std::string_view id) {
  GuestCredentials::Store(CredentialNames::kDeveloperGuestId, id);
}

std::string Get(std::string_view key, std::string_view defaultValue) {
  return Preferences::GetString(key, defaultValue);
}

void Set(std::string_view key, std::string_view value) {
  Preferences::SetString(key, value);
  Preferences::Save();
}

bool IsMaster() {
  return Files::Exists("/sdcard/master");
}

}  // namespace dl::DevelopManager
