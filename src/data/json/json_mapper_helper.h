/// Mapping for callers that may be on any thread.
#pragma once

#include <string_view>

#include "data/json/json_mapper.h"

namespace dl {

/// The mapper keeps no state, so other threads need no class of their own.
using JsonThreadMapper = JsonMapper;

namespace JsonMapperHelper {

/// The main thread is the one that asked first.
bool IsMainThread();

template <class T>
T ToObject(std::string_view text) {
  return JsonMapper::ToObject<T>(text);
}

}  // namespace JsonMapperHelper
}  // namespace dl
