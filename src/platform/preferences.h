/// The player's ints and strings, kept in a plain file in the data folder. Secrets go to
/// `Credentials` instead. Nothing here throws: a file that cannot be read gives the defaults, one
/// that cannot be written leaves the values for this run only, and both say so in the log.
#pragma once

#include <string>
#include <string_view>

namespace dl::Preferences {

/// A key holds one kind of value at a time; asked for the other kind, it gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

/// Changes reach the file with the next frame, or at once with `Save`.
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

void Save();

}  // namespace dl::Preferences
