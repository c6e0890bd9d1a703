/*
 * Holds the data folder's path and builds paths beneath it. An empty variable means that none is
 * chosen yet, in which case the first `Path` call sets the default.
 */
#include "platform/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

namespace dl::DataFolder {
namespace {

std::string folder;

std::string DefaultFolder() {
  // The XDG rules say to ignore a relative path.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return fmt::format("{}/dicelane", dataHome);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/dicelane", home ? home : ".");
}

}  // namespace

void Set(std::string_view path) {
  folder = std::filesystem::absolute(path).lexically_normal();
  // Normalising keeps a trailing slash, so "/a/b/" is cut to "/a/b", while the root "/" stays
  // whole.
  if (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
}

const std::string& Path() {
  if (folder.empty()) Set(DefaultFolder());
  return folder;
}

std::string Path(std::string_view relative) {
  return fmt::format("{}/{}", Path(), relative);
}

}  // namespace dl::DataFolder
