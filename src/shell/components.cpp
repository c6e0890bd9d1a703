#include "shell/components.h"

#include "engine/templates/register.h"
#include "shell/game_main.h"
#include "shell/login/login_page.h"
#include "shell/login/social_consent_page.h"

namespace dl {

void RegisterShellComponents() {
  RegisterComponents<GameMain, LoginPage, SocialConsentPage>();
}

}  // namespace dl
