/// The message of a failure, for the texts that callers and logs rely on.
#pragma once

#include <string>

#include "engine/exception.h"

namespace dl::test {

/// The message of the `Exception` that the action throws.
template <class Action>
std::string FailureOf(Action action) {
  try {
    action();
  } catch (const Exception& failure) {
    return failure.what();
  }
  return "(it did not fail)";
}

}  // namespace dl::test
