/// Which of the manifest's server environments the client talks to. The choice is remembered.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dl::EntraceManager {

/// The environment's name; empty until one is chosen.
std::string Entrace();
/// Fails for a name that is not listed, and when no change handler is installed.
void SetEntrace(const std::string& name);

/// Chooses the environment of the last run if it is still listed, else the manifest's default.
void SetAdLastSavedOrDefault();

/// The names exactly as the manifest lists them, blanks included.
const std::vector<std::string>& EntraceList();
bool IsEntraceValid(std::string_view name);

/// The manifest's "<environment>.<key>", or the empty text. Fails until an environment is chosen.
std::string GetConfigOfCurrentEntrace(std::string_view key);

/// Installs the one handler that is told each new name.
void SetEntraceChnaged(std::function<void(const std::string&)> handler);

}  // namespace dl::EntraceManager
