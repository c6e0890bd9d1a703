/// The two ends of a player's stay: entering the lobby with a role, and logging out.
#pragma once

#include <string>
#include <vector>

#include "engine/task.h"
#include "net/http/login_records.h"
#include "shell/player/act_record_manger.h"
#include "shell/player/daily_manager.h"
#include "shell/player/item_manager.h"
#include "shell/player/role_data.h"

namespace dl::GameService {

/// Loads the role's data and opens the lobby. When a request fails nothing is stored and the player
/// stays where they are, so the caller may try again.
Task<> GotoMainPageWithRole(RoleInfo role);

/// Logout. Requests end with `SilentException`, waiting dialogs are dropped, and every page but the
/// login page is destroyed along with its tasks, so nothing of this player reaches the next.
void GotoLoginPageAndCleanData();

Task<RoleData> RequestUserDataAsync(std::string uid);
Task<std::vector<ItemInfo>> RequestItemDataAsync();
Task<DailyManager::Records> RequestDailyDataAsync();
Task<ActRecordManger::Records> RequestActDataAsync();

/// Tells the server who invited the player, if an invite link opened the app.
Task<> getIntentServiceParam();

}  // namespace dl::GameService
