/// Which kind of platform the game runs on.
#pragma once

#include <string>

namespace dl {

enum class RuntimePlatform { Desktop, Android, iOS, Other };

namespace RuntimeInfo {

/// The desktop, unless the host that starts the game says otherwise.
RuntimePlatform Platform();
void SetPlatform(RuntimePlatform platform);

/// "android", "ios", or "editor" everywhere else.
std::string PlatformName();

/// Whether a developer's shortcuts apply, such as skipping the address check. Off by default: the
/// desktop bears the name "editor", but people play on it.
bool IsDevelopmentEditor();
void SetDevelopmentEditor(bool on);

}  // namespace RuntimeInfo
}  // namespace dl
