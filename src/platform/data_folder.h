/// The folder that holds everything the game keeps between runs.
#pragma once

#include <string>
#include <string_view>

namespace dl::DataFolder {

/// Chooses the folder. Call it before anything is read or written; the folder need not exist yet.
void Set(std::string_view path);

/// The folder's absolute path, without a trailing "/". Unless set, it lies in the XDG data folder.
const std::string& Path();

/// The folder, "/" and `relative`.
std::string Path(std::string_view relative);

}  // namespace dl::DataFolder
