/// The rules for a player's name, and the name that a new player is offered.
#pragma once

#include <string>
#include <string_view>

namespace dl::RoleName {

/// The keys of the texts that tell why a name is refused.
inline constexpr std::string_view kWrongLength = "KX_NAME_LENGTH_WARRING";
inline constexpr std::string_view kNotAllowed = "KX_NAME_LENGTH_ILLEGAL";

/// One of the keys above, or empty for a good name. The name is taken as it is, blanks included.
std::string_view Refusal(std::string_view name);

/// "GUEST" and up to six characters from before the last one of the device's identifier.
std::string Proposed(std::string_view deviceId);

}  // namespace dl::RoleName
