/*
 * Passes the player's choice to the callback in `param`, which is taken out before `Close` because
 * `OnPop` resets it; the back key counts as a refusal.
 */
#include "shell/login/social_consent_page.h"

#include "ui/audio/audio_manager.h"

namespace dl {

bool SocialConsentPage::OnGlobleBack() {
  OnCancel();
  return true;
}

void SocialConsentPage::Finish(bool consented) {
  AudioManager::PlaySe(consented ? Sounds::kClick : Sounds::kClose);
  const auto answer = ValueAs<Answer>(param);
  Close();
  if (answer) (*answer)(consented);
}

}  // namespace dl
