/// Counting heap allocations. AddressSanitizer's allocator does it, so only its builds can.
#pragma once

#include <functional>

namespace dl::test {

bool CanCountAllocations();

/// How often this thread allocates while it runs the action.
int AllocationsOf(const std::function<void()>& action);

}  // namespace dl::test
