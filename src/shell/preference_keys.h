/// The names under which the shell keeps its preferences and credentials.
#pragma once

#include <string_view>

namespace dl {

namespace PreferenceKeys {

/// Ints, with 1 for on.
inline constexpr std::string_view kMusicOn = "isBGMOpen";
inline constexpr std::string_view kSoundOn = "isSEOpen";
inline constexpr std::string_view kAutoLoginWork = "AutoLogin.work";

/// "guest", "fb" or empty.
inline constexpr std::string_view kAutoLoginBranch = "AutoLogin.branch";

/// "true" or "false".
inline constexpr std::string_view kDebug = "debug";
inline constexpr std::string_view kGuide = "guide";

}  // namespace PreferenceKeys

/// Whoever knows a guest id can log in as that guest, so these are in the protected storage.
namespace CredentialNames {

inline constexpr std::string_view kGuestId = "guestId";
inline constexpr std::string_view kDeveloperGuestId = "guest_id";

}  // namespace CredentialNames
}  // namespace dl
