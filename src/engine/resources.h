/// The files that ship with the game, by their path below the resource folder. Any thread may read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl::Resources {

/// The full path of the resource folder.
std::string Folder();

/// The content of a file, named with its extension. Paths come from downloaded tables too, so one
/// that leads out of the folder finds nothing.
std::optional<std::string> LoadFile(std::string_view path);

/// A text resource, named without its extension (".txt", ".json" or none).
std::optional<std::string> LoadText(std::string_view path);

/// The paths of the files directly in a folder, without their extensions, sorted.
std::vector<std::string> List(std::string_view folder);

/// Makes `path` (with its extension) read as `content`, over any real file. Tests bring their
/// fixtures this way, before other threads start.
void Provide(std::string path, std::string content);

}  // namespace dl::Resources
