/// A sound or a piece of music. A loaded clip lives for the rest of the run.
#pragma once

#include <string>
#include <string_view>

namespace dl {

struct AudioClip {
  /// The resource `path` + ".wav" or ".ogg", the same clip for every call; null when there is none.
  /// A damaged file is logged and counts as none.
  static const AudioClip* Load(std::string_view path);
  /// From the bytes of an Ogg Vorbis file (`compressed`) or a WAV file; null for other bytes.
  static const AudioClip* Decode(std::string_view path, std::string file, bool compressed);

  std::string name;  ///< The last piece of its path.
  std::string file;  ///< The file's bytes, still encoded.
  float length = 0;  ///< In seconds. It is read from the file's headers, so it needs no device.
  bool compressed = false;
};

}  // namespace dl
