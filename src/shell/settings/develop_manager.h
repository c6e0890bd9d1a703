/// The switches of the developer page. Each is saved as soon as it is set.
#pragma once

#include <string>
#include <string_view>

namespace dl::DevelopManager {

/// Adds detail to error dialogs, and lets `CustomGuestId` count.
bool IsDebug();
void SetIsDebug(bool on);

/// Whether the tutorial runs. On unless switched off.
bool OpenGuide();
void SetOpenGuide(bool on);

/// Another guest's id to log in with, or empty. It is a credential.
std::string CustomGuestId();
void SetCustomGuestId(std::string_view id);

/// Any string preference.
std::string Get(std::string_view key, std::string_view defaultValue);
void Set(std::string_view key, std::string_view value);

/// Whether the device carries the marker file of a developer's phone.
bool IsMaster();

}  // namespace dl::DevelopManager
