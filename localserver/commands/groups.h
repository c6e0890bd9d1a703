/// The groups of commands, one to a source file.
#pragma once

#include "localserver/command.h"

namespace dl::server {

Commands AccountCommands();
Commands RoleCommands();
Commands BattleCommands();
Commands AdCommands();
Commands ShopCommands();
Commands TreasureCommands();
Commands CarnivalCommands();

/// Decides the player's duels whose opponents have finished by now, and pays what was won.
void SettleDueBattles(Call& call);

}  // namespace dl::server
