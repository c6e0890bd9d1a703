/*
 * Keeps the automatic login's branch and switch across starts: `Awake` loads both from the
 * preferences, and each setter changes the member and the stored value together.
 */
#include "shell/login/auto_login_manager.h"

#include <utility>

#include "platform/preferences.h"
#include "shell/preference_keys.h"

namespace dl {

void AutoLoginManager::Awake() {
  branch_ = Preferences::GetString(PreferenceKeys::kAutoLoginBranch);
  // A stored number other than 1 counts as off.
  work_ = Preferences::GetInt(PreferenceKeys::kAutoLoginWork) == 1;
}

void AutoLoginManager::SetBranch(std::string branch) {
  branch_ = std::move(branch);
  Preferences::SetString(PreferenceKeys::kAutoLoginBranch, branch_);
}

void AutoLoginManager::SetWork(bool work) {
  work_ = work;
  Preferences::SetInt(PreferenceKeys::kAutoLoginWork, work ? 1 : 0);
}

}  // namespace dl
