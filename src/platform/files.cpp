/*
 * Reads, writes, lists and deletes files, and turns system errors into `IOException`.
 * `Files::Write` goes through `PendingFile`, which fills a temporary file beside the target and
 * renames it in `Commit`, so a reader finds the old content or the new, not a part. Without a
 * commit the destructor deletes the temporary file. For reading, listing and deleting, a missing
 * path is an ordinary case and not a failure.
 */
#include "platform/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/strings.h"

namespace dl {
namespace {

namespace fs = std::filesystem;

// The default reads `errno` at the call, so nothing that may change it should run between the
// failed operation and this.
[[noreturn]] void Fail(std::string_view verb, const std::string& path, int code = errno) {
  throw IOException(
      fmt::format("cannot {} {}: {}", verb, path, std::generic_category().message(code)));
}

bool MeansMissing(int code) {
  // The second code means that a parent in the path is not a folder, so nothing can exist there.
  return code == ENOENT || code == ENOTDIR;
}

/// Unique among all writers, so that two copies of the game never fill the same file.
std::string TemporaryPathFor(const std::string& path) {
  static std::atomic<unsigned> count;
  return fmt::format("{}.{}-{}.tmp", path, getpid(), ++count);
}

/// Deletes the temporary files that killed writers of this file have left.
void SweepAfterDeadWriters(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".";
  std::error_code error;
  // An error ends the loop quietly: failing to sweep must not prevent the write.
  for (fs::directory_iterator entry(path.parent_path(), error), end; entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    const std::string_view tail = std::string_view(name).substr(prefix.size());
    // For the target "save", "save.412-3.tmp" gives writer 412. A name without a number gives an
    // empty optional, which compares as less than 0 and is skipped.
    const auto writer = TryParseNumber<int>(tail.substr(0, tail.find('-')));
    // Signal 0 only tests whether the process exists. A living process of another user fails with
    // a different code, so its file stays.
    if (writer > 0 && kill(*writer, 0) != 0 && errno == ESRCH) unlink(entry->path().c_str());
  }
}

}  // namespace

PendingFile::PendingFile(std::string path, FileAccess access)
    : path_(std::move(path)), temporaryPath_(TemporaryPathFor(path_)) {
  if (const fs::path folder = fs::path(path_).parent_path(); !folder.empty()) {
    Files::CreateFolder(folder);
  }
  SweepAfterDeadWriters(path_);
  // The mode applies when the temporary file is created and goes with it through the rename. The
  // umask narrows 0666 further.
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  descriptor_ = open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  // The destructor does not run when a constructor throws, but without a descriptor there is
  // nothing to close.
  if (descriptor_ < 0) Fail("write", path_);
}

PendingFile::~PendingFile() {
  close(descriptor_);
  if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
}

void PendingFile::Append(std::string_view bytes) {
  // One call may write only a part, so the rest is tried again, as is a call that a signal
  // interrupted.
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno != EINTR) {
      Fail("write", path_);
    }
  }
}

void PendingFile::Commit() {
  // Unless the content reaches the disk before the name does, a power cut leaves an empty file.
  if (fdatasync(descriptor_) != 0) Fail("write", path_);
  if (std::rename(temporaryPath_.c_str(), path_.c_str()) != 0) Fail("write", path_);
  // The empty path tells the destructor that no temporary file is left to delete.
  temporaryPath_.clear();
}

namespace Files {

std::optional<std::string> Read(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"),
                                                             std::fclose);
  if (!file) {
    if (MeansMissing(errno)) return std::nullopt;
    Fail("read", path);
  }
  std::string bytes;
  char block[16384];
  while (const size_t size = std::fread(block, 1, sizeof block, file.get())) {
    bytes.append(block, size);
  }
  // `fread` returns 0 both at the end and on an error; only this tells them apart.
  if (std::ferror(file.get())) Fail("read", path);
  return bytes;
}

void Write(const std::string& path, std::string_view bytes, FileAccess access) {
  PendingFile file(path, access);
  file.Append(bytes);
  file.Commit();
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

void Delete(const std::string& path) {
  if (unlink(path.c_str()) != 0 && !MeansMissing(errno)) Fail("delete", path);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    // Keeps regular files only, so subfolders are left out.
    if (Exists(entry->path())) names.push_back(entry->path().filename());
  }
  // An error turns the iterator into the end, so it is looked at after the loop.
  if (error && !MeansMissing(error.value())) Fail("list", folder, error.value());
  std::sort(names.begin(), names.end());
  return names;
}

void CreateFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("create", folder, error.value());
}

}  // namespace Files
}  // namespace dl
