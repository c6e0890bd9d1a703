/// Whether the machine is on any network. It says nothing about a particular server.
#pragma once

#include <optional>

namespace dl::Reachability {

bool IsNetworkReachable();

/// Fixes the answer, for tests; none asks the system again.
void Override(std::optional<bool> reachable);

}  // namespace dl::Reachability
