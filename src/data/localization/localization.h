/// The texts that a player sees, by key, in the chosen language. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/event.h"

namespace dl {

namespace Localization {

inline constexpr char kEnglish[] = "en";
inline constexpr char kHindi[] = "KX_ID";

/// From the "MsgList" table, else from the language's file. A key that neither knows is returned as
/// it is, so a text that is already localized passes through.
std::string Get(std::string_view key);

std::string FormatWith(std::string_view key, fmt::format_args arguments);

/// The key's text with "{0}", "{1}" and so on filled in. Fails when it asks for more arguments.
template <class... Arguments>
std::string Format(std::string_view key, const Arguments&... arguments) {
  return FormatWith(key, fmt::make_format_args(arguments...));
}

/// The current language's text among a table row's texts; the first when the row has none for it.
std::string Pick(const std::vector<std::string>& texts);

/// Also saves the choice for the next run, and fires `LocalizationManager::OnLocalize`.
void SwitchLanguage(const std::string& name);

const std::string& mLanguage();
/// The current language's place in the language list, or -1.
int mLanguageIndex();

}  // namespace Localization

namespace LocalizationManager {

/// Fired once after each switch of the language.
Event<>& OnLocalize();

}  // namespace LocalizationManager
}  // namespace dl
