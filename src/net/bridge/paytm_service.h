/// A test of the payment provider's native SDK, with one fixed order on its staging system.
#pragma once

#include "engine/task.h"

namespace dl::PaytmService {

inline constexpr const char* kNativeClass = "PaytmNative";

/// Sends the order and logs the answer. The order's settings stay out of the log.
Task<> PayAsync();

}  // namespace dl::PaytmService
