/*
 * Loads remote files through two caches: converted objects in memory, and raw bytes on disk with a
 * SHA-256 checksum beside them. LoadObject tries memory, then the file, then the network, and
 * fills the caches on the way back. Paths are checked before they become a file name or a URL, and
 * trouble with the file cache is logged while the load goes on.
 */
#include "net/remote/remote_res.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "engine/utf8.h"
#include "foundation/storage/file_manager.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/http.h"

namespace dl {
namespace {

/// A colon in the first segment makes it a drive or a URL's scheme.
void RefuseUnlessInside(const std::string& path) {
  // Backslashes count as separators too, so "a\..\b" is refused just like "a/../b".
  const std::string slashed = ReplaceAll(path, "\\", "/");
  const std::vector<std::string_view> segments = Split(slashed, "/");
  const bool absolute = slashed.starts_with('/') || segments[0].find(':') != std::string::npos;
  // Only a whole ".." segment is refused; a name such as "a..b" passes. A NUL would end the path
  // early wherever it is read as a C string.
  if (absolute || std::ranges::count(segments, "..") > 0 || path.find('\0') != std::string::npos) {
    throw RemoteResException(fmt::format("remote res path {} is not allowed", path));
  }
}

std::string CacheFileOf(const std::string& path) {
  RefuseUnlessInside(path);
  return "RemoteRes/" + path;
}

std::string ChecksumFileOf(const std::string& path) {
  // The checksum of "a/b.png" is in "RemoteRes/.checksums/a/b.png", apart from the file itself.
  return CacheFileOf(".checksums/" + path);
}

std::string ChecksumOf(const std::string& bytes) {
  return Crypto::Hex(Crypto::Sha256(bytes));
}

void LogSource(const std::string& path, std::string_view source) {
  Log::Info(fmt::format("[RemoteRes] {} (from {})", path, source));
}

/// Trouble with the cache costs a download or some room, which is no reason to fail a load.
void TryOnCache(const std::string& consequence, const std::function<void()>& work) {
  // Only an IOException is swallowed; a refused path, for one, is not reported as cache trouble by
  // this function.
  try {
    work();
  } catch (const IOException& failure) {
    Log::Warning(fmt::format("[RemoteRes] {}: {}", consequence, failure.what()));
  }
}

}  // namespace

const std::string& RemoteRes::RemoteResDir() const {
  if (remoteResDir_.empty()) throw Exception("set RemoteRes.RemoteResDir first");
  return remoteResDir_;
}

Task<std::any> RemoteRes::LoadObject(std::string path, CacheType cacheType, bool forceOrigin,
                                     Converter convert) {
  if (cacheType < CacheType::None || cacheType > CacheType::File)
    throw Exception("shoud not reach here");

  // CacheType::None skips both caches, for reading and for writing. Since forceOrigin matters only
  // in Request, an object found in a cache is returned regardless of it.
  if (cacheType != CacheType::None && IsResObjectInMemory(path)) {
    LogSource(path, "Memory");
    co_return dic_.at(path);
  }
  if (cacheType == CacheType::File && IsResBytesInFile(path)) {
    LogSource(path, "File");
    std::optional<std::string> kept;
    TryOnCache(path + " is downloaded again", [&] { kept = ReadResBytesFromFile(path); });
    // A file that can't be read, is damaged or doesn't convert leaves the object empty, and
    // control falls through to the download.
    if (std::any object = kept ? convert(*kept) : std::any(); object.has_value()) {
      SetResObjectInMemory(path, object);
      co_return object;
    }
  }

  LogSource(path, "Network");
  const std::string bytes = co_await Request(path, forceOrigin);
  std::any object = convert(bytes);
  // Thrown before either cache is filled, so an unreadable reply is never kept.
  if (!object.has_value())
    throw RemoteResException(fmt::format("remote res {} is unreadable", path));
  if (cacheType != CacheType::None) SetResObjectInMemory(path, object);
  if (cacheType == CacheType::File) {
    // The bytes are stored as they came, because the next load converts them again.
    TryOnCache(path + " is not cached", [&] { WriteResBytesToFile(path, bytes); });
  }
  co_return object;
}

void RemoteRes::DeleteFileCacheOfRemoteDir(const std::string& remoteDir,
                                           const std::string& expectPath) {
  TryOnCache("old files stay in " + remoteDir, [&] {
    // The file goes before its checksum, so a stop halfway leaves a stray checksum and not a file
    // without one. Objects in memory stay.
    for (const std::string& file : FileManager::GetFileList(CacheFileOf(remoteDir))) {
      if (file == CacheFileOf(expectPath)) continue;
      Log::Info("[RemoteRes] delete " + file);
      FileManager::Delete(file);
    }
    for (const std::string& file : FileManager::GetFileList(ChecksumFileOf(remoteDir))) {
      if (file != ChecksumFileOf(expectPath)) FileManager::Delete(file);
    }
  });
}

Task<std::string> RemoteRes::Request(std::string pathFromResDir, bool forceOrigin) {
  // Needed here as well, because a load with CacheType::None never builds a cache path.
  RefuseUnlessInside(pathFromResDir);
  std::string url = fmt::format("{}/{}", RemoteResDir(), pathFromResDir);
  // The milliseconds make the URL a new one, so a cache on the way that goes by the URL has no
  // copy to answer with.
  if (forceOrigin) url += "?timestamp=" + GetTimeStamp();
  Log::Info("[RemoteRes] LoadAsBytesAsync: " + url);

  HttpResponse response = co_await Http::Fetch(HttpRequest::Get(url));
  if (response.Ok()) co_return std::move(response.body);
  RemoteResException failure(fmt::format("load remote res {} error", url));
  failure.isNetworkError = response.IsNetworkError();
  failure.isHttpError = response.IsHttpError();
  throw failure;
}

std::string RemoteRes::GetTimeStamp() {
  return std::to_string(Clock::UnixMillis());
}

bool RemoteRes::IsResBytesInFile(const std::string& path) {
  return FileManager::HasFile(CacheFileOf(path));
}

void RemoteRes::WriteResBytesToFile(const std::string& path, const std::string& bytes) {
  // Built before the first write, so a refused path throws with nothing written.
  const std::string file = CacheFileOf(path);
  // The checksum goes first, so that no kill leaves the file without it.
  FileManager::WriteBytes(ChecksumFileOf(path), ChecksumOf(bytes));
  // If the program ends before this write, an older file no longer matches the new checksum and
  // counts as damaged on the next read.
  FileManager::WriteBytes(file, bytes);
}

std::optional<std::string> RemoteRes::ReadResBytesFromFile(const std::string& path) {
  std::optional<std::string> bytes = FileManager::ReadBytes(CacheFileOf(path));
  const std::optional<std::string> checksum = FileManager::ReadBytes(ChecksumFileOf(path));
  // A file without a checksum is taken as it is; only a mismatch throws, and LoadObject then
  // downloads the file again.
  if (bytes && checksum && *checksum != ChecksumOf(*bytes)) {
    throw IOException(CacheFileOf(path) + " is damaged");
  }
  return bytes;
}

std::string RemoteRes::BytesToString(const std::string& bytes) {
  return Utf8::Repaired(bytes);
}

}  // namespace dl
