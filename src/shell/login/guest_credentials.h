/// Guest ids. They live in the protected storage; earlier installations kept them among the plain
/// preferences, under the same names.
#pragma once

#include <string>
#include <string_view>

namespace dl {

namespace GuestCredentials {

/// Empty when there is none. One that is still among the preferences is moved first.
std::string Load(std::string_view name);
/// Leaves no copy among the preferences.
void Store(std::string_view name, std::string_view id);

}  // namespace GuestCredentials

namespace VarnothLoginUtil {

/// The id of this device's guest account: the text of a GUID, made on first use.
std::string LoadOrCreateGuestId();

}  // namespace VarnothLoginUtil
}  // namespace dl
