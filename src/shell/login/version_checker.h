/// Sends the player to the store when the remote configuration names a newer version.
#pragma once

#include <string_view>

#include "engine/task.h"

namespace dl::VersionChecker {

/// False unless both are three numbers joined by dots. A part that is no number fails.
bool IsBigger(std::string_view ver1, std::string_view ver2);

/// Fails with `SilentException` when the login must not go on: the player has left for the store,
/// or has declined a forced update.
Task<> CheckOverNewVersionAsync();

}  // namespace dl::VersionChecker
