/// The names and pictures of the players met in duels.
#pragma once

#include <string>

#include "engine/task.h"
#include "shell/player/role_data.h"

namespace dl {

/// A player's record with only these fields filled in: their names, with commas between.
Task<RoleData> RequestRoleFields(std::string uid, std::string fields);

/// Asks the server. Only `_id`, `name`, `icon` and `union_` are filled in.
Task<RoleData> RequestProfile(std::string uid);

/// From `GameInfo::RoleDic`, without waiting; else asks the server and keeps the answer there.
Task<RoleData> RememberedProfile(std::string uid);

}  // namespace dl
