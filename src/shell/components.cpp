/*
 * Registers the shell's component types with the engine in a single call; a further component of
 * the shell joins them by being added to the type list.
 */
#include "shell/components.h"

#include "engine/motion/animation.h"
#include "engine/templates/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "shell/game_main.h"
#include "shell/login/login_page.h"
#include "shell/login/social_consent_page.h"
#include "shell/settings/debug_page.h"
#include "shell/settings/setting_page.h"

namespace dl {

void RegisterShellComponents() {
  RegisterComponents<GameMain, LoginPage, SocialConsentPage, SettingPage, DebugPage>();
}

}  // namespace dl
