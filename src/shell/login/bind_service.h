/// Binding a guest account to Facebook, so that either login reaches the same game.
#pragma once

#include <optional>
#include <string_view>

#include "engine/task.h"
#include "net/http/login_records.h"

namespace dl::BindService {

bool IsAlreadyBindFB();
bool IsGuestBranchLogined();
bool IsFbBranchLogied();

std::optional<LogiedBranchInfo> FindFirstLoginedBranchInfo();
std::optional<UserPlatformInfo> FindLoginedBranchInfo(std::string_view branch);

/// Both may ask the player to log into Facebook. After a failure the bindings are as they were.
Task<> BindFaceBookAsync();
Task<> UnbindFaceBookAsync();

}  // namespace dl::BindService
