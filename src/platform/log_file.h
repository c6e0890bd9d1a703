/// Writes the log to "log.txt" in the data folder, and its errors to stderr as well.
#pragma once

#include <cstddef>

namespace dl::LogFile {

inline constexpr size_t kDefaultMaxSize = 2 << 20;

/// Call it once, after the data folder is chosen. A file that would outgrow `maxSize` becomes
/// "log.old.txt" and a new one begins. When it cannot be written, stderr says so once.
void Open(size_t maxSize = kDefaultMaxSize);

}  // namespace dl::LogFile
