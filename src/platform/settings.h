/// The keys, tokens and placement ids of this build, from the resource "settings.txt". They live
/// apart from the build manifest because that is logged whole; a setting is never logged.
#pragma once

#include <string>
#include <string_view>

namespace dl::Settings {

/// Stands in the log where a setting would.
inline constexpr std::string_view kMask = "***";

/// Empty when there is no such setting.
std::string Get(std::string_view key);

/// Replaces a setting for this run.
void Override(std::string_view key, std::string_view value);

}  // namespace dl::Settings
