/// Short cuts to the preferences and the device, and the switched-off debug log.
#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/url.h"

namespace dl::ToolFunc {

/// A preference that is stored URL-escaped.
inline void SetEscapedPreference(std::string_view key, std::string_view text) {
  Preferences::SetString(key, Url::Encode(text));
}
inline std::string GetEscapedPreference(std::string_view key) {
  return Url::Decode(Preferences::GetString(key));
}

inline const std::string& getUniqueDeviceIdentifier() {
  return Device::UniqueIdentifier();
}

// These write nothing.
inline void DebugLog(std::string_view /*text*/) {}
inline void DebugLogWarning(std::string_view /*text*/) {}
inline void DebugLogError(std::string_view /*text*/) {}
inline void DebugLogPrint(std::string_view /*text*/) {}

}  // namespace dl::ToolFunc
