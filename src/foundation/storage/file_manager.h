/// Files in the data folder, by "/"-separated paths relative to it. What the file system refuses is
/// thrown as `IOException`.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

/// An object that is stored as one file.
class IFilelizable {
 public:
  virtual ~IFilelizable() = default;

  virtual std::string Seriliaze() const = 0;
  virtual void Deserilize(std::string_view bytes) = 0;
};

/// Some paths come from a server, so one that climbs with ".." throws `ArgumentException`.
namespace FileManager {

/// Replaces the file in one step, creating its folders; with no bytes at all, deletes it. Gives the
/// full path.
std::string WriteBytes(std::string_view path, std::optional<std::string_view> bytes);
/// None when there is no such file.
std::optional<std::string> ReadBytes(std::string_view path);

bool HasFile(std::string_view path);
/// The files directly inside the folder, each as `dirPath`, "/" and its name.
std::vector<std::string> GetFileList(std::string_view dirPath);
/// A missing file is not a failure.
void Delete(std::string_view path);

/// A null deletes the file.
std::string Write(std::string_view path, const IFilelizable* obj);

template <std::derived_from<IFilelizable> T>
std::optional<T> Read(std::string_view path) {
  std::optional<T> object;
  if (const auto bytes = ReadBytes(path)) object.emplace().Deserilize(*bytes);
  return object;
}

}  // namespace FileManager
}  // namespace dl
