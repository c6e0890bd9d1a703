/// Files from the environment's file host, by their path below it, as text, picture or bytes.
///
/// Paths come from downloaded data, so one that is absolute or climbs out of its folder is refused
/// before anything is fetched, read or written. Both caches go by path alone, and never expire.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/exception.h"
#include "engine/graphics/sprite.h"
#include "engine/task.h"
#include "engine/type_name.h"
#include "foundation/stuff_object.h"

namespace dl {

enum class CacheType {
  None,    ///< Always download, and keep nothing.
  Memory,  ///< Keep the loaded object for the run.
  File,    ///< The same, and keep the bytes on the device.
};

/// With neither flag, the path was refused or the file is not what it should be.
class RemoteResException : public Exception {
 public:
  using Exception::Exception;

  bool isNetworkError = false;  ///< The host was not reached, or gave no answer.
  bool isHttpError = false;     ///< The host answered with an error status.
};

/// A file as it came. A plain `std::string` is the file read as UTF-8 text.
struct RawBytes {
  std::string bytes;
};

class RemoteRes : public StuffObject<RemoteRes> {
 public:
  /// The host's base URL, without a trailing "/". Reading it fails until it is set.
  const std::string& RemoteResDir() const;
  void SetRemoteResDir(std::string url) { remoteResDir_ = std::move(url); }

  /// `T` is `std::string`, `Sprite` or `RawBytes`; a path that is in memory as another of them
  /// gives an empty one. `forceOrigin` gets past the caches on the way to the host. A file that is
  /// no `T`, or that `isSound` rejects, fails the load and is not kept.
  template <class T>
  Task<T> LoadAsync(std::string remotePath, CacheType cacheType, bool forceOrigin = false,
                    std::function<bool(const T&)> isSound = {});

  /// Deletes the cached files directly in a folder, all but `expectPath`.
  static void DeleteFileCacheOfRemoteDir(const std::string& remoteDir,
                                         const std::string& expectPath);

  /// Downloads a file, past both caches.
  Task<std::string> Request(std::string pathFromResDir, bool forceOrigin);
  /// The device's time in milliseconds since 1970-01-01 UTC.
  static std::string GetTimeStamp();

  bool IsResObjectInMemory(const std::string& path) const { return dic_.contains(path); }
  void SetResObjectInMemory(const std::string& path, std::any object) {
    dic_[path] = std::move(object);
  }
  template <class T>
  T GetResObjectFromMemory(const std::string& path) const {
    return IsResObjectInMemory(path) ? As<T>(dic_.at(path)) : T();
  }

  static bool IsResBytesInFile(const std::string& path);
  static void WriteResBytesToFile(const std::string& path, const std::string& bytes);
  /// Fails for a file that has changed since it was written.
  static std::optional<std::string> ReadResBytesFromFile(const std::string& path);

  static std::string BytesToString(const std::string& bytes);
  /// None for bytes that are no picture.
  static Sprite BytesToTexture2D(const std::string& bytes) { return Sprite::Decode(bytes); }
  /// None for bytes that are no `T`.
  template <class T>
  static std::optional<T> BytesToType(const std::string& bytes);

 private:
  /// Gives the loaded object, or nothing for bytes that must not be used.
  using Converter = std::function<std::any(const std::string& bytes)>;

  template <class T>
  static T As(const std::any& object) {
    const T* const value = std::any_cast<T>(&object);
    return value ? *value : T();
  }

  Task<std::any> LoadObject(std::string path, CacheType cacheType, bool forceOrigin,
                            Converter convert);

  std::string remoteResDir_;
  std::map<std::string, std::any> dic_;
};

template <class T>
Task<T> RemoteRes::LoadAsync(std::string remotePath, CacheType cacheType, bool forceOrigin,
                             std::function<bool(const T&)> isSound) {
  const Converter convert = [isSound](const std::string& bytes) {
    std::optional<T> object = BytesToType<T>(bytes);
    return object && (!isSound || isSound(*object)) ? std::any(std::move(*object)) : std::any();
  };
  co_return As<T>(co_await LoadObject(std::move(remotePath), cacheType, forceOrigin, convert));
}

template <class T>
std::optional<T> RemoteRes::BytesToType(const std::string& bytes) {
  if constexpr (std::same_as<T, std::string>) {
    return BytesToString(bytes);
  } else if constexpr (std::same_as<T, Sprite>) {
    const Sprite picture = BytesToTexture2D(bytes);
    return picture ? std::optional(picture) : std::nullopt;
  } else if constexpr (std::same_as<T, RawBytes>) {
    return RawBytes{bytes};
  } else {
    throw Exception("[RemoteRes] Load: unsupported return type: " + TypeName<T>());
  }
}

}  // namespace dl
