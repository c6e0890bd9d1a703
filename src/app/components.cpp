/*
 * Gathers the registration functions of the separate modules behind one call, from foundation and
 * data through UI and ads to battle, shell and lobby. A module's components become known through
 * its own line in that list.
 */
#include "app/components.h"

#include "ads/components.h"
#include "battle/components.h"
#include "battle/duel/components.h"
#include "battle/guide/components.h"
#include "data/components.h"
#include "foundation/components.h"
#include "lobby/carnival/components.h"
#include "lobby/components.h"
#include "lobby/shop/components.h"
#include "lobby/treasure/components.h"
#include "shell/components.h"
#include "ui/components.h"

namespace dl {

void RegisterGameComponents() {
  RegisterFoundationComponents();
  RegisterDataComponents();

  RegisterUiComponents();
  RegisterAdComponents();

  RegisterBattleComponents();
  RegisterDuelComponents();
  RegisterGuideComponents();
  RegisterShellComponents();

  RegisterLobbyComponents();
  RegisterShopComponents();
  RegisterTreasureComponents();
  RegisterCarnivalComponents();
}

}  // namespace dl
