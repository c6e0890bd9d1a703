/*
 * Turns paths relative to the data folder into full ones and hands them to the platform's file
 * calls. Each operation gets its path from `FullPath`, directly or by way of `WriteBytes`, so a
 * refused path throws before the disk is touched.
 */
#include "foundation/storage/file_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/strings.h"
#include "foundation/argument_exceptions.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace dl::FileManager {
namespace {

// Whole steps are compared, so "a/../b" is refused while "a..b/c" passes.
std::string FullPath(std::string_view path) {
  // The system would end the path at a zero byte, which could hide a last step of "..".
  if (std::ranges::count(Split(path, "/"), "..") > 0 || path.find('\0') != std::string_view::npos) {
    throw ArgumentException(fmt::format("the path {} leaves the data folder", path));
  }
  return DataFolder::Path(path);
}

}  // namespace

std::string WriteBytes(std::string_view path, std::optional<std::string_view> bytes) {
  std::string fullPath = FullPath(path);
  // Empty bytes are not the same as none: they write an empty file.
  if (bytes) {
    Files::Write(fullPath, *bytes);
  } else {
    Files::Delete(fullPath);
  }
  return fullPath;
}

std::optional<std::string> ReadBytes(std::string_view path) {
  return Files::Read(FullPath(path));
}

bool HasFile(std::string_view path) {
  return Files::Exists(FullPath(path));
}

std::vector<std::string> GetFileList(std::string_view dirPath) {
  std::vector<std::string> files = Files::List(FullPath(dirPath));
  // With the folder put back in front, "a.bin" in "saves" becomes "saves/a.bin", which `ReadBytes`
  // and `Delete` take as it is.
  for (std::string& file : files) file = fmt::format("{}/{}", dirPath, file);
  return files;
}

void Delete(std::string_view path) {
  Files::Delete(FullPath(path));
}

std::string Write(std::string_view path, const IFilelizable* obj) {
  return obj ? WriteBytes(path, obj->Seriliaze()) : WriteBytes(path, std::nullopt);
}

}  // namespace dl::FileManager
