/// Whole files by their full paths. A write replaces a file in one step, so a kill at any moment
/// leaves either the old content or the new.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exception.h"

namespace dl {

/// The file system refused; the message names the file and the reason.
class IOException : public Exception {
 public:
  using Exception::Exception;
};

enum class FileAccess { Default, OwnerOnly };

/// A file that is written piece by piece under a temporary name. Dropped before `Commit`, it
/// leaves nothing behind; what a kill leaves goes with the next write of the same file. Missing
/// folders are created.
class PendingFile {
 public:
  explicit PendingFile(std::string path, FileAccess access = FileAccess::Default);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  void Append(std::string_view bytes);
  void Commit();

 private:
  std::string path_;
  std::string temporaryPath_;
  int descriptor_ = -1;
};

namespace Files {

/// None when there is no such file. One that exists but cannot be read throws.
std::optional<std::string> Read(const std::string& path);

void Write(const std::string& path, std::string_view bytes,
           FileAccess access = FileAccess::Default);

/// False for a folder.
bool Exists(const std::string& path);

/// A missing file is not a failure.
void Delete(const std::string& path);

/// The names of the files directly inside the folder, sorted; none when it does not exist.
std::vector<std::string> List(const std::string& folder);

void CreateFolder(const std::string& folder);

}  // namespace Files
}  // namespace dl
