/// Replaces the built-in tables with the table file that the remote configuration names.
#pragma once

#include "engine/task.h"

namespace dl::RemoteStaticDataLoader {

/// Each version is downloaded once, and only the current one is kept. A download that holds no
/// table fails, and leaves the tables and the older file as they were.
Task<> LoadAsync();

}  // namespace dl::RemoteStaticDataLoader
