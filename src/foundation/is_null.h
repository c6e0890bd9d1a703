/// The test for "nothing", for templates that take values and pointers alike.
#pragma once

#include <cstddef>
#include <type_traits>

namespace dl {

/// True for an empty pointer, `Ref` or function. A value that cannot be empty never is.
template <class T>
bool IsNull(const T& value) {
  if constexpr (std::is_convertible_v<std::nullptr_t, T> && std::is_constructible_v<bool, T>) {
    return !value;
  } else {
    return false;
  }
}

}  // namespace dl
